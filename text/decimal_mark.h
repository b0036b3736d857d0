// The process-wide decimal mark of number text. It starts as the decimal
// symbol of the user's regional settings ("." when they give none); each
// command saves it, sets it to "." for its work and puts it back at its
// normal end. Only the main thread touches it: code that runs on other
// threads gives its mark to the number text itself.
#ifndef VODOSBOR_TEXT_DECIMAL_MARK_H_
#define VODOSBOR_TEXT_DECIMAL_MARK_H_

namespace vodosbor {

char DecimalMark();
void SetDecimalMark(char mark);
// Sets the mark from the system's regional settings again, as at start.
void LoadSystemDecimalMark();

// The system's own decimal symbol: one file per system answers it.
char SystemDecimalMark();

// Sets the decimal mark to "." and puts the earlier mark back when the scope
// is left, also by a failure: the catchment commands and the outline reader
// leave the mark as they found it.
class PointDecimalMark {
 public:
  PointDecimalMark() : saved_(DecimalMark()) { SetDecimalMark('.'); }
  ~PointDecimalMark() { SetDecimalMark(saved_); }
  PointDecimalMark(const PointDecimalMark&) = delete;
  PointDecimalMark& operator=(const PointDecimalMark&) = delete;

 private:
  char saved_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_DECIMAL_MARK_H_
