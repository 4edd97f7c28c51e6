#pragma once
// Display strings of the small codes that persons, kits and fixtures store,
// in the chosen language. A code outside a table gives the empty text.
#include <string>

// 0 player, 1 player-manager, 2 manager, 4 girlfriend (3 shows nothing).
std::string GetStringClassification(int classification);
// 0 left, 1 right.
std::string GetStringFoot(int foot);
// The long name of a position 0..8.
std::string GetStringPositionName(int position);
// The short name of a position 0..8, then "/" and the second position's short
// name when the second is another position of 1..8.
std::string GetStringPositionOnly(int position, int second);
// The side 0..6; short 1 the short names, 0 the long names, any other value
// the empty text. Combined sides are joined with "/".
std::string GetStringSideOnly(int side, int shortNames);
// Side and position label: "<side> <position>[/<second>]"; a keeper without a
// second outfield position shows his position alone.
std::string GetStringPosition(int position, int second, int side);
// "Injury: " and the length: none, days up to 30, then whole months of 30 days.
std::string GetInjuryString(int days);
// 1 free, 2 youth, any other a transfer.
std::string GetStringJoinedAs(int joinedAs);
std::string GetStringHairColour(int code);
std::string GetStringHairStyle(int code);
std::string GetStringSkinColour(int code);
// Kit and boot colours 0..30.
std::string GetStringColour(int code);
// The leg or group label of a fixture from its codes: "Leg 1" (first leg of a
// two-legged tie), "Leg 2", "Replay", "Group n" in a competition with groups.
std::string GetStringFixInfoOf(int leg, int matchType, int noofGroups, int groupNo);
