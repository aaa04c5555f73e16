// File names and arguments as quib-solve's and quib-analyse's messages print them: quoted for a
// shell, as GNU coreutils quote names, so that a name holding a line end or a terminal escape
// stays one line of plain text that can be pasted back into a shell.
#pragma once

#include <string>
#include <string_view>

// 'name', with each single quote as '\'' and each run of control characters or bytes that are
// not UTF-8 as $'...' escapes between the quoted parts: "a\nb" gives 'a'$'\n''b'.
std::string QuotedName(std::string_view name);

// The name as it is where it needs no quoting (printable UTF-8, no single quote), else quoted.
std::string ShownName(std::string_view name);
