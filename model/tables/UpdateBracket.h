#pragma once

// Holds a table's or list's update bracket open for a scope, so that it is
// closed again when a fill fails half-way.
template <class Updatable>
class UpdateBracket {
 public:
  explicit UpdateBracket(Updatable& target) : target_(target) { target_.BeginUpdate(); }
  ~UpdateBracket() { target_.EndUpdate(); }
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;

 private:
  Updatable& target_;
};
