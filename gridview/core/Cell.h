#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Colors.h"
#include "platform/core/DateText.h"
#include "platform/core/FontStyles.h"

class TCells;

// One cell of a report grid: a typed value in the form its column's kind
// calls for, read and written in every form by conversion, with its own
// colour, font style and hint. Every write tells the owning storage, which
// tells the grid to repaint the cell. Conversions that fail raise
// ConvertError and leave the stored value as it was.
class TCell {
 public:
  // A new cell is Locked until its storage has set it up.
  explicit TCell(TCells& owner);
  virtual ~TCell();
  TCell(const TCell&) = delete;
  TCell& operator=(const TCell&) = delete;

  TCells& Owner() const { return owner_; }
  // Where the cell was last fetched from; moves of rows and columns do not
  // update these, every fetch through the storage does.
  int Col() const { return col_; }
  int Row() const { return row_; }
  bool Locked() const { return locked_; }

  TColor Color() const { return color_; }
  TFontStyles FontStyle() const { return fontStyle_; }
  // Store and, unless Locked, notify the owner, even for an unchanged value.
  void SetColor(TColor value);
  void SetFontStyle(TFontStyles value);

  // A hint text shown over the cell; nothing in the grid writes it.
  const std::string& Hint() const;
  void SetHint(const std::string& value);
  // An object attached to the cell (the picture of a graphic column); the
  // cell does not own it.
  void* Data() const;
  void SetData(void* value);

  // The colours the grid really paints this cell in.
  TColor GetDisplayColor() const;
  TColor GetDisplayFontColor() const;

  virtual bool GetAsBoolean() const = 0;
  virtual TDateTime GetAsDateTime() const = 0;
  virtual double GetAsFloat() const = 0;
  virtual std::int32_t GetAsInteger() const = 0;
  virtual std::string GetAsText() const = 0;

  // Each class stores the converted value, then calls these, which notify
  // the owner whatever Locked is.
  virtual void SetAsBoolean(bool value);
  virtual void SetAsDateTime(TDateTime value);
  virtual void SetAsFloat(double value);
  virtual void SetAsInteger(std::int32_t value);
  virtual void SetAsText(const std::string& value);

 private:
  friend class TCells;

  // Hint and data are rare; keeping them apart keeps every cell small.
  struct Extras {
    std::string hint;
    void* data = nullptr;
  };
  Extras& MutableExtras();
  void Notify();

  TCells& owner_;
  std::unique_ptr<Extras> extras_;
  TColor color_ = 0;
  std::int32_t col_ = 0;
  std::int32_t row_ = 0;
  TFontStyles fontStyle_ = 0;
  bool locked_ = true;
};
