// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

namespace platform::qt {

// Qt 6.4's text fields offer no editable text to assistive technology: a screen reader or
// voice control could read a number field but not type into it. This gives every text field
// of the app an accessible object that can, typing as the keys do. Installed once.
void installAccessibleFields();

}  // namespace platform::qt
