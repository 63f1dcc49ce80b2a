/*
 * Holds one help text that set_command.cpp appends after its own usage lines, so the NAME=VALUE
 * grammar is written once. Being inline constexpr in a header, every file that includes it shares
 * a single definition.
 */
#pragma once

// How set and write --set take their NAME=VALUE edits: the part of their --help they share.

namespace q5::cli {

// The index rules trace as follows. FunctionType[6] is function C (6 % 4 = 2, counting A as 0) of
// RIC 2 (6 / 4 + 1). cpbPsd_Dynamic_Folder_Leadcode[5] is the second character (5 = 2n+1 with n =
// 2) of folder 3.
inline constexpr const char* kSettingForms =
    "Names:\n"
    "  NAME=VALUE      NAME is a key that `q5qel-cli dump` prints; VALUE is in the form dump\n"
    "                  prints it, without the JSON quotes.\n"
    "  NAME[i]=VALUE   entry i of a setting that dump prints as a list, counted from 0:\n"
    "                  CodeText[0] is RIC 1, FolderNames[30] is folder 31, ProfilePrompt[31]\n"
    "                  profile 32; FunctionType[i] and the other Function lists hold function\n"
    "                  A..D (i % 4) of RIC i / 4 + 1.\n"
    "Values:\n"
    "  numbers         decimal: a check box or a Disable/Enable choice 0 or 1, a drop-down list\n"
    "                  the value dump shows; cplPsd_Folder_Enable the 32-bit bitmap;\n"
    "                  cplPsd_Profile_Enable the bitmap of a profile count (7 for 3 profiles);\n"
    "                  ProfileActive 2 (active) or 0; CodeAttribute 1 (F1) + 2 (F2).\n"
    "  texts           one character per pager byte (code points 0 to 255), as dump prints\n"
    "                  them: 'FolderNames[0]=Fire crew', 'CodeText[3]=1234567'.\n"
    "  frequencies     up to three digits, \".\", up to four digits: ed_frequency=143.0250.\n"
    "  lists           an entry that dump prints as a list of numbers is written [a,b,...]\n"
    "                  with every number and no blanks: 'MessagePromptFlag[0]=[1,0]',\n"
    "                  'leadingCodeFlags[0]=[1,0,0,1]', ProfileValidSources[p] its 64 bytes.\n"
    "                  cpbPsd_Dynamic_Folder_Leadcode[2n] and [2n+1] are folder n+1's two\n"
    "                  characters as numbers; 128 in the first clears its leading code.\n"
    "  switches        cpfFma_Rf_Programming_Disabled=1 enables OTA programming (0 disables it);\n"
    "                  cpfUif_Self_Prgm_Option=1 turns the self-programming menu on. Each\n"
    "                  reserves or frees its folder, profile and codes as switching it in the\n"
    "                  window does, before the other edits; when the profiles in use no longer\n"
    "                  fit, the profile count starts again at 1.\n"
    "Quote each edit for the shell: brackets, blanks and quotes are the shell's otherwise.\n";

}  // namespace q5::cli
