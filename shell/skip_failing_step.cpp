#include "shell/skip_failing_step.h"

#include <QLoggingCategory>

namespace zorvak {
namespace {

// Off unless a developer turns it on: the skipped steps are many and
// expected, and the user is never told of them.
Q_LOGGING_CATEGORY(skipped_steps, "zorvak.skipped", QtInfoMsg)

}  // namespace

void log_skipped_step(const std::source_location& where, const char* what) {
  qCDebug(skipped_steps).noquote() << "skipped the step at" << where.file_name() << QString("line %1").arg(where.line())
                                   << "in" << where.function_name() << "-" << what;
}

}  // namespace zorvak
