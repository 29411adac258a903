// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/form.h"

namespace calculator {

// The calculator window: its keys, the display and the hidden registers.
platform::FormTable Form1Table();

}  // namespace calculator
