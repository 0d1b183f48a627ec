#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

// The names in use among the items of a collection, counted (items may
// share a name while stored names are read back as they are), so that a
// free name is found without visiting every item.
class TUniqueNameSet {
 public:
  void Add(const std::string& name);
  // One use less; the name is free when none is left.
  void Remove(const std::string& name);
  bool Contains(const std::string& name) const { return counts_.count(name) != 0; }

  // `base` when it is free, otherwise `base` followed by the smallest
  // number from 1 up that gives a free name.
  std::string UniqueName(const std::string& base);

 private:
  std::unordered_map<std::string, int> counts_;
  // Per base name asked for: base + 1 up to base + (n − 1) are all in use,
  // so the search for a free number starts at n.
  std::unordered_map<std::string, int> firstCandidate_;
};
