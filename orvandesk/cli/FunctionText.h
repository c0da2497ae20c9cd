#pragma once
// A button function as a person types it: the name the window shows on the
// button ("Left Key", "DPI Up", "Volume +"), a key combination ("Ctrl+C",
// "Shift+Alt+F5") or the code as eight hex digits ("02010600").

#include <string>
#include <variant>

#include "common/keys/FunctionContext.h"

namespace orvanctl {

// A menu entry: its code depends on settings read from the mouse (combo
// masks, fire key and AIM parameters), so it is computed once connected.
struct MenuItemChoice {
    int item = 0;
};
// A code that is complete as typed (hex digits or a key combination).
struct CodeChoice {
    std::string code;  // eight upper-case hex digits
    bool combination = false;
};
struct FunctionError {
    std::string message;
};

using FunctionChoice = std::variant<MenuItemChoice, CodeChoice, FunctionError>;

// Names are compared without regard to case; `context` gives the texts of
// the language in use.
FunctionChoice ResolveFunction(const std::string& text, const keys::OrvanFunctionContext& context);

// "Ctrl+C" into 02 01 06 00; empty when the text is no combination.
std::string CombinationCode(const std::string& text);

}  // namespace orvanctl
