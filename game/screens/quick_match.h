#pragma once
// The quick-match panel of the start screen: one match between any two
// clubs or national teams, played on a database of its own,
// "Save/QuickMatch.db" (a copy of the world with the option and person
// tables a match needs), rebuilt when the shipped world is newer or the copy
// fails its check. The database is open only while the panel is.
#include <string>
#include <vector>

class TFixture;
class vek_TButton;
class vek_TComboBox;
class vek_TPanel;

extern vek_TPanel* pan_QuickMatch;
extern vek_TComboBox* cmb_QuickMatch_Nation1;
extern vek_TComboBox* cmb_QuickMatch_Club1;
extern vek_TComboBox* cmb_QuickMatch_Nation2;
extern vek_TComboBox* cmb_QuickMatch_Club2;
extern vek_TButton* btn_QuickMatch_Play;
extern vek_TButton* btn_QuickMatch_IntClub1;
extern vek_TButton* btn_QuickMatch_IntClub2;

// Ids as decimal text, parallel to the items of the four combos.
extern std::vector<std::string> qnationlist1, qnationlist2, qclublist1, qclublist2;
// 1 when that side is the chosen nation's national team, 0 a club.
extern int gQuickMatchInternational1, gQuickMatchInternational2;

void SetUpQuickMatchGlobals();

int ButtonQuickMatch();
int UpdateQuickMatchPanel();
int UpdateQuickMatchClub1Cmb(int clubId);
int UpdateQuickMatchClub2Cmb(int clubId);
int UpdateQuickMatchIntClubButtons();
int ButtonQuickMatchPlay();
// Builds "Save/QuickMatch.db" afresh and leaves it open. 0, or -1 when the
// world cannot be copied (reported; nothing open).
int SetUpNewQuickMatchDB();
// Fills personhealth for the two sides of a quick-match fixture (by its
// level: club or nationality on each side), energy 85-100 and confidence
// 65-100 drawn per person, no injury. The match calls it as it loads the
// squads. Returns 0.
int SetUpHealthTableForQuickMatch(const TFixture& fixture);

// Makes "Save/QuickMatch.db" the open database with the program's pragmas
// and the temporary tables: the file is reused when it passes a quick
// integrity check and (with compareDates) its dbinfo creation date is not
// 0 and not older than the world's; otherwise it is rebuilt. 0, or -1.
int OpenQuickMatchDatabase(bool compareDates);

// The fixture of the current choice: m_MatchType 3, m_Level 0 both clubs,
// 1 both nations, 2 nation v club, 3 club v nation.
TFixture QuickMatchFixture();
// 1 when the choice can be played: each club side has a club chosen.
int QuickMatchChoiceComplete();

void AddQuickMatchDispatchRows();
