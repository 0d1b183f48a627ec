/*
 * Counts the uses of each name and hands out free names: the base itself, or the base followed by
 * a number. For each base, firstCandidate_ keeps the number where UniqueName's last search
 * stopped, advanced in place. When Remove frees a base-plus-number name, it lowers that number so
 * the freed number is offered again.
 */
#include "scene/base/UniqueNameSet.h"

#include <charconv>

void TUniqueNameSet::Add(const std::string& name) { ++counts_[name]; }

void TUniqueNameSet::Remove(const std::string& name) {
  const auto found = counts_.find(name);
  if (found == counts_.end() || --found->second > 0) return;
  counts_.erase(found);
  // A freed base + n lets the search for that base start at n again.
  for (auto& [base, candidate] : firstCandidate_) {
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) continue;
    const std::string_view digits = std::string_view(name).substr(base.size());
    // Digits are never empty here; a leading 0 or a sign, as in "box01", is skipped.
    if (digits.front() < '1' || digits.front() > '9') continue;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && number < candidate) candidate = number;
  }
}

std::string TUniqueNameSet::UniqueName(const std::string& base) {
  if (!Contains(base)) return base;
  int& candidate = firstCandidate_.try_emplace(base, 1).first->second;
  std::string name = base + std::to_string(candidate);
  while (Contains(name)) name = base + std::to_string(++candidate);
  return name;
}
