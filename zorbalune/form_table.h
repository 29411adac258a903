// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/form.h"

namespace zorbalune {

// The window: nine cells, the eight win lines, the hidden state holders and palette labels,
// and the options row.
platform::FormTable Form1Table();

}  // namespace zorbalune
