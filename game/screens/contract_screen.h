#pragma once
// The contract offers screen ("contractscreen"): the due contract and loan
// offers to the user's footballer, one at a time, beside the offering
// club's profile, his present contract and his weekly budget. An offer is
// accepted as the club made it, rejected, or answered with other terms in
// five lists (a counter-offer the club answers two days later). A loan is
// only accepted or rejected, for a length the user picks.
#include "game/model/contract_offer.h"

#include <memory>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TProgressBar;

extern vek_TProgressBar* prg_ContractOffer_Name;
extern vek_TProgressBar* prg_ContractOffer_Length;
extern vek_TProgressBar* prg_ContractOffer_Wage;
extern vek_TProgressBar* prg_ContractOffer_BonusGoal;
extern vek_TProgressBar* prg_ContractOffer_BonusAssist;
extern vek_TProgressBar* prg_ContractOffer_BonusCleanSheet;
extern vek_TLabel* lbl_ContractOffer_Title;
extern vek_TLabel* lbl_ContractOffer_Length;
extern vek_TLabel* lbl_ContractOffer_Wage;
extern vek_TLabel* lbl_ContractOffer_BonusGoal;
extern vek_TLabel* lbl_ContractOffer_BonusAssist;
extern vek_TLabel* lbl_ContractOffer_BonusCleanSheet;
extern vek_TLabel* lbl_ContractOffer_Nation;
extern vek_TComboBox* cmb_ContractOffer_Length;
extern vek_TComboBox* cmb_ContractOffer_Wage;
extern vek_TComboBox* cmb_ContractOffer_BonusGoal;
extern vek_TComboBox* cmb_ContractOffer_BonusAssist;
extern vek_TComboBox* cmb_ContractOffer_BonusCleanSheet;
extern vek_TPanel* pan_NavContract;
extern vek_TButton* btn_ContractOffer_Reset;
extern vek_TButton* btn_ContractOffer_Reject;
extern vek_TButton* btn_ContractOffer_Negotiate;
extern vek_TButton* btn_ContractOffer_Accept;
extern vek_TButton* btn_ContractOffer_Exit;
extern vek_TButton* btn_ContractOffer_Prev;
extern vek_TButton* btn_ContractOffer_Next;

// The offer shown (null when none).
extern std::shared_ptr<TContractOffer> ViewContract;

void SetUpContractGlobals();

// Opens the screen on the first due offer of the user; none: home. Returns 0.
int SetUpScreen_Contract();
// Shows ViewContract with its club, the user's contract and budget. Returns 0.
int ShowContract();
int SetUpPanel_ContractOffer();
int SetUpCombos_ContractOffer();
// Sets the buttons by the user's picks (a loan's picked length is its
// length); 1 when any term is picked.
int CheckContractButtons();
int ButtonContractReset();
int ButtonContractReject();
int ButtonContractNegotiate();
int ButtonContractAccept();
int ButtonContractPrevious();
int ButtonContractNext();

// The loan lengths of the length list's items, in months.
constexpr int kLoanMonths[] = {1, 3, 6, 9, 12};

// Registers the screen's set-up and adds its dispatcher rows: the contract
// button, the five lists and the screen's buttons (each drains the queue;
// the dimmed buttons are not pressed).
void AddContractDispatchRows();
