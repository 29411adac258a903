// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/form.h"

namespace krovolisk {

// The game window: field, headers, fleet panel, counters and buttons.
platform::FormTable Form1Table();

}  // namespace krovolisk
