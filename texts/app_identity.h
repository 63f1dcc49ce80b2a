#pragma once

// Texts fixed at build time that name the program, and where its one setting lives.
namespace q5 {

inline constexpr char kProcessTitle[] = "Q5 Pager QEL";
inline constexpr char kApplicationTitle[] = "Q5 QEL";
inline constexpr char kMainTitleSuffix[] = " Version R1.5.4 - 2014/10/15";
inline constexpr char kAboutProductName[] = "Q5 Pager QEL";
inline constexpr char kAboutVersion[] = "Version R1.5.4";
inline constexpr char kAboutDate[] = "2014/10/15";

inline constexpr char kSettingsOrganisation[] = "Zentrovia";
inline constexpr char kSettingsApplication[] = "Q5/QEL/R1.5.4";
inline constexpr char kCommPortKey[] = "CommPort";

// Name of the single-instance lock and of the local socket a second start talks to.
inline constexpr char kInstanceKey[] = "Q5 QEL";

}  // namespace q5
