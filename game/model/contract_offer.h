#pragma once
// Contract and loan offers of clubs to persons, with the state of their
// negotiation. Offers to the user's footballer live in the career table
// `contractoffer` until they are accepted, rejected, withdrawn or run out;
// computer free transfers build an offer and sign it at once.
#include "game/model/class_list.h"
#include "game/worldcore/player_value.h"

#include <memory>
#include <string>

// Engine.ini tuning: the top weekly wage (50000 to 500000), set at start-up.
extern float cTopWage;

// What an offer's terms are worked out from: the person's row, his
// contract, his club and the user's club, as read when the offer is made.
struct TOfferFacts {
    int age = 0; // this year less his year of birth
    float potential = 0.0f;
    float rank = 0.0f;
    int squadStatus = 0;
    int position = 0;
    int strength = 0;  // the offering club's
    int financial = 0; // the offering club's financial status as stored
    int myStrength = 0; // the user's club's
    int currentWage = 0;
    int listed = 0;
};

class TContractOffer {
public:
    int m_Loan = 0;      // 1 loan, 0 contract
    int m_Id = 0;
    int m_PlayerId = 0;
    int m_ClubId = 0;
    int m_Length = 0;    // years (1..5); a loan's months (6)
    int m_Wage = 0;      // weekly, base money
    int m_Bonus_Goal = 0;
    int m_Bonus_Assist = 0;
    int m_Bonus_CleanSheet = 0;
    // Terms the user asks for; -1 when nothing is asked.
    int m_NegLength = -1;
    int m_NegWage = -1;
    int m_NegBonus_Goal = -1;
    int m_NegBonus_Assist = -1;
    int m_NegBonus_CleanSheet = -1;
    int m_OfferCount = 0; // rounds (1 when made)
    int m_Delay = 0;      // days until the club's answer; shown when below 1

    static inline TClassList<TContractOffer> list;
    static inline int m_SortBy = 0; // 33: by id

    // The widest strength window the prospective-club search tries.
    static constexpr int kMaxSearchWindow = 200;

    // (Re)creates the table; every pending offer goes.
    static void SetUpContractOfferDatabase();
    // A new offer (not stored) of club (0: a prospective club) to person;
    // earlier rows of the same person and club are deleted. Its club is 0
    // when no club could be found.
    static std::shared_ptr<TContractOffer> CreateContractOffer(int personId, int clubId, int loan);
    // The length, wage and bonuses of an offer of m_ClubId to m_PlayerId with
    // m_Loan set (draws the length from the game's generator); a loan may
    // follow for a young user at a much weaker club.
    void SetTerms(const TOfferFacts& facts);
    // Fills `list` with the due offers (all != 0: every offer), of the user
    // only when userOnly != 0. Returns their number.
    static int SelectContracts(int all, int userOnly);
    static int GetNextContractId(int currentId);
    // Daily: may make the user an offer; 1 when one was made.
    static int CheckForOffers();
    // Tuesdays: a first proper contract for a user still on the starting wage.
    static int CheckNewContract();
    // Daily ageing of the user's offers.
    static int UpdateDelay();
    static void CheckContractButton();
    static int CheckContractsForOffer(int personId, int clubId);

    // A club of about the person's standing that has made him no offer yet;
    // 0 when the world has none.
    int GetProspectiveClub(int loan);
    void InsertOfferIntoDb();
    void UpdateOfferInDb() const;
    void SignContract();
    void SignLoanContract();
    void InsertInPersonContractDb(int ownTransaction) const;
    std::string GetStringInsertInPersonContractDb() const;
    void DeleteContractOffer();
    void AcceptOffer();
    // The club's answer to the terms asked for.
    void Negotiate();
    void ClubCancelNegotiations();
    void ContractTimeOut();
    int Compare(const TContractOffer& other) const;
};
