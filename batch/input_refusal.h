// An input or output that the batch command cannot take at all, before any
// row is written: the message and how the command then ends.
#ifndef VODOSBOR_BATCH_INPUT_REFUSAL_H_
#define VODOSBOR_BATCH_INPUT_REFUSAL_H_

#include <string>

#include "text/failures.h"

namespace vodosbor {

enum class RefusalKind {
  kMissing,  // an input (or its layer) is not there
  kUsage,    // the command line must say more (which layer, which format)
  kFailure,  // anything else
};

class InputRefusal : public Failure {
 public:
  InputRefusal(RefusalKind kind, const std::string& message)
      : Failure(message, MessageText::kUtf8), kind_(kind) {}
  RefusalKind Kind() const { return kind_; }

 private:
  RefusalKind kind_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_INPUT_REFUSAL_H_
