#pragma once
#include <functional>

#include "gridview/core/Cell.h"
#include "gridview/core/CompactText.h"

// Text; every typed read parses it.
class TStringCell : public TCell {
 public:
  using TCell::TCell;
  bool GetAsBoolean() const override;
  TDateTime GetAsDateTime() const override;
  double GetAsFloat() const override;
  std::int32_t GetAsInteger() const override;
  std::string GetAsText() const override;
  void SetAsBoolean(bool value) override;
  void SetAsDateTime(TDateTime value) override;
  void SetAsFloat(double value) override;
  void SetAsInteger(std::int32_t value) override;
  void SetAsText(const std::string& value) override;

 private:
  CompactText value_;
};

// A check box's state.
class TBooleanCell : public TCell {
 public:
  using TCell::TCell;
  bool GetAsBoolean() const override { return value_; }
  TDateTime GetAsDateTime() const override { return 0; }
  double GetAsFloat() const override { return 0; }
  std::int32_t GetAsInteger() const override { return 0; }
  std::string GetAsText() const override;
  void SetAsBoolean(bool value) override;
  void SetAsDateTime(TDateTime value) override;
  void SetAsFloat(double value) override;
  void SetAsInteger(std::int32_t value) override;
  void SetAsText(const std::string& value) override;

 private:
  bool value_ = false;
};

class TIntegerCell : public TCell {
 public:
  using TCell::TCell;
  bool GetAsBoolean() const override { return false; }
  TDateTime GetAsDateTime() const override { return 0; }
  double GetAsFloat() const override { return value_; }
  std::int32_t GetAsInteger() const override { return value_; }
  std::string GetAsText() const override;
  void SetAsBoolean(bool value) override;
  void SetAsDateTime(TDateTime value) override;
  void SetAsFloat(double value) override;
  void SetAsInteger(std::int32_t value) override;
  void SetAsText(const std::string& value) override;

 private:
  std::int32_t value_ = 0;
};

// The part float and date-time cells share: one double, read as it is by
// the float and date-time reads, rounded by the integer read.
class TRealValueCell : public TCell {
 public:
  using TCell::TCell;
  bool GetAsBoolean() const override { return false; }
  TDateTime GetAsDateTime() const override { return value_; }
  double GetAsFloat() const override { return value_; }
  std::int32_t GetAsInteger() const override;
  void SetAsDateTime(TDateTime value) override;
  void SetAsFloat(double value) override;
  void SetAsInteger(std::int32_t value) override;

 protected:
  double value_ = 0;
};

class TFloatCell : public TRealValueCell {
 public:
  using TRealValueCell::TRealValueCell;
  std::string GetAsText() const override;
  void SetAsBoolean(bool value) override;
  void SetAsText(const std::string& value) override;
};

class TDateTimeCell : public TRealValueCell {
 public:
  using TRealValueCell::TRealValueCell;
  std::string GetAsText() const override;
  // Today at midnight, whatever the value.
  void SetAsBoolean(bool value) override;
  // The empty text and a text that is no date and time store 0.
  void SetAsText(const std::string& value) override;
};

// The running number of its row: Row + 1 of the last fetch. Writes store
// nothing but still notify.
class TIncrementCell : public TCell {
 public:
  using TCell::TCell;
  bool GetAsBoolean() const override { return false; }
  TDateTime GetAsDateTime() const override { return 0; }
  double GetAsFloat() const override { return Row() + 1; }
  std::int32_t GetAsInteger() const override { return Row() + 1; }
  std::string GetAsText() const override;
};

// A cell whose text lives elsewhere: reads ask OnGetText, writes go to
// OnSetText; typed values travel as text. A typed write notifies twice,
// once from the text write it makes and once for itself.
class TVirtualCell : public TCell {
 public:
  using GetTextEvent = std::function<void(const TVirtualCell& sender, std::int32_t userValue1, std::string& text,
                                          std::int32_t userValue2)>;
  using SetTextEvent = std::function<void(TVirtualCell& sender, std::int32_t userValue1, const std::string& text,
                                          std::int32_t userValue2)>;

  using TCell::TCell;
  bool GetAsBoolean() const override;
  TDateTime GetAsDateTime() const override;
  double GetAsFloat() const override;
  std::int32_t GetAsInteger() const override;
  // Empty while no OnGetText is assigned.
  std::string GetAsText() const override;
  void SetAsBoolean(bool value) override;
  void SetAsDateTime(TDateTime value) override;
  void SetAsFloat(double value) override;
  void SetAsInteger(std::int32_t value) override;
  void SetAsText(const std::string& value) override;

  std::int32_t UserValue1 = 0;
  std::int32_t UserValue2 = 0;
  GetTextEvent OnGetText;
  SetTextEvent OnSetText;
};
