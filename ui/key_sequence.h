// The model's keys as Qt key sequences: the one place where a key of the
// menu rows becomes Qt's.
//
//   Key_Sequence(Key{kShift | kAlt, "E"}) -> QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_E)
//   Key_Sequence(Key{0, "PgDn"})          -> QKeySequence(Qt::Key_PageDown)
#pragma once

#include <QKeySequence>

#include "model/key.h"

namespace vantrel::ui {

// An empty sequence for no key; asserts on a name the model does not use.
QKeySequence Key_Sequence(const model::Key& key);

}  // namespace vantrel::ui
