#pragma once
// TPlayer: a footballer on the pitch of the 3D match, one for every person
// of the two squads who takes part (and for every person met in a replay
// file). His body is a copy of the program's footballer model; its 35
// sequences are cut from the model's one animation and chosen step by step
// by DoAnim. The person stays owned by the data model; the footballer and
// the person point at each other until either lets go.
#include "game/match/play/named_hook.h"
#include "game/match/core/game_object.h"
#include "game/match/core/replay_frame.h"
#include "game/ports.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBall;
class TClub;
class TJoyDevice;
class TPerson;
struct TInterceptPoint;

class TPlayer : public TGameObject, public TPersonActor {
public:
    // m_state codes.
    enum {
        kFormation = 0, kChasing, kCovering, kDribbling, kFallenOver, kSetPieceTaker, kCelebrate, kCommiseration,
        kSliding, kMarking, kJumpingHeader, kDivingHeader, kDiving, kJumping, kCatching, kSentOff
    };
    // m_controller codes (1 is never assigned: no controller input).
    enum { kHuman = 0, kComputer = 2 };

    TPlayer();
    ~TPlayer() override;

    // A complete footballer for the person; replay 1 while a replay file is
    // loaded (the person then carries only looks), 0 in a match.
    static TPlayer* Create(TPerson& person, int replay);

    // ---- fields -----------------------------------------------------------------------
    // His controller record: Create makes it a copy of the user's controller
    // (globaljoydevice1), so whoever the user steers has his type and keys.
    std::shared_ptr<TJoyDevice> joydevice;
    TPerson* m_Person = nullptr;
    int m_teammaterelationship = 100;
    int m_team = 0;
    int m_state = 0;
    int m_facing = 0;
    float m_weight = 0, m_height = 0;
    e3d::TexturePtr m_KitTex, m_KitTex2;
    int m_Celebrate = 0, m_iQuickPassing = 0, m_SubMeRequest = 0;
    float flagalpha = 0;
    e3d::EntityPtr m_Head, m_Hips, m_Neck, m_Spine, m_RightHand, m_LeftHand, m_RightLeg, m_LeftLeg, m_RightFoot,
        m_LeftFoot;
    int m_fallcount = 0, m_ChangeTime = 0;
    float m_Alpha = 0;
    float m_desX = 0, m_desZ = 0;
    int m_DistanceOrder = 0;
    float m_DistanceToBall = 0, m_DistanceToMetaBall = 0, m_DistanceToIntercept = 0;
    int m_DirectionToBall = 0, m_DirectionToMetaBall = 0;
    int m_GoalSide = 0, m_OffSide = 0;
    int m_OffSideWhenKicked = 0, m_OffSideWhenKicked_X = 0, m_OffSideWhenKicked_Z = 0;
    int m_PosWhenKicked_X = 0, m_PosWhenKicked_Z = 0;
    float m_DistanceToGoalOpp = 0, m_DistanceToGoalOwn = 0;
    float m_DistanceToOppGoalWhenKicked = 0, m_DistanceToOwnGoalWhenKicked = 0;
    int m_NearestOpponentId = 0;
    float m_DistToNearestOpponent = 0, m_DistToNearestOpponentGoalside = 0;
    int m_NearestOpponentAheadId = 0;
    float m_DistToNearestOpponentAhead = 0;
    float m_PassPotential = 0;
    int m_iQuickPassId = 0, m_Encroaching = 0, m_InWall = 0;
    float m_AbAcceleration = 0, m_topspeed = 0;
    int m_positioningtime = 0, m_dribblingtime = 0;
    float m_kickpower = 0;
    int m_kicktype = 0, m_kicktime = 0;
    float m_kickdirection = 0;
    int m_controller = kComputer;
    float m_SprintTank = 100.0f;
    float cWalkSpeed = 0.05f, cRunSpeed = 0.1f;
    int MyAnimSeq = 0, MyAnimTime = 0;
    // The sequence numbers of his mesh (1..35 in cutting order).
    int CANIM_STAND = 0, CANIM_WALK = 0, CANIM_RUN = 0, CANIM_SPRINT = 0, CANIM_LONGKICK_R = 0,
        CANIM_LONGKICK_L = 0, CANIM_SHORTKICK_R = 0, CANIM_SHORTKICK_L = 0, CANIM_JUMPINGHEADER = 0,
        CANIM_JUMPINGHEADER2 = 0, CANIM_DIVINGHEADER = 0, CANIM_DIVEGETUP = 0, CANIM_SLIDETACKLE = 0,
        CANIM_SLIDEGETUP = 0, CANIM_THROWLIFT = 0, CANIM_THROWIN = 0, CANIM_FALL = 0, CANIM_CELEBRATE1 = 0,
        CANIM_CELEBRATE2 = 0, CANIM_CELEBRATE3 = 0, CANIM_CELEBRATE4 = 0, CANIM_GK_STAND = 0, CANIM_GK_WALK = 0,
        CANIM_GK_RUN = 0, CANIM_GK_SPRINT = 0, CANIM_GK_THROW = 0, CANIM_GK_JUMP = 0, CANIM_GK_JUMPLAND = 0,
        CANIM_GK_DIVE_R = 0, CANIM_GK_DIVEGETUP_R = 0, CANIM_GK_DIVE_L = 0, CANIM_GK_DIVEGETUP_L = 0,
        CANIM_GK_CATCH_LOW = 0, CANIM_GK_BALLWALK = 0, CANIM_GK_BALLSTAND = 0;
    int CANIM_DIVEFRAME = 0, CANIM_SLIDEFRAME = 0;
    // Key frames within sequences.
    int CFRAME_SLIDE = 0, CFRAME_JUMPINGHEADER = 0, CFRAME_JUMPINGHEADER2 = 0, CFRAME_DIVE = 0,
        CFRAME_THROWLIFT = 0, CFRAME_GK_JUMP = 0, CFRAME_GK_DIVE_R = 0, CFRAME_GK_DIVE_L = 0,
        CFRAME_CELEBRATE1 = 0, CFRAME_CELEBRATE3 = 0;

    TReplayFrames listReplayFrames;

    // ---- body, attributes, animation ----------------------------------------------------
    void SetUpBodySize();
    void SetUpAttributes();
    void SetUpAnimSeqs();
    void DoAnim();
    // The kicking foot (0 left, 1 right); may ask for the long kick. The ball
    // is not read.
    int AnimKick(TBall* ball);
    void UpdateMetaEntity();

    // ---- queries the animation reads --------------------------------------------------------
    bool PlayerOnFeet() const;
    bool PlayerGettingUp() const;
    bool PlayerKicking() const;
    bool PlayerHeading() const;
    bool PlayerThrowing() const;
    // Ends a stale celebration: state 0 and false.
    bool PlayerCelebrating();
    bool KeeperDiving() const;
    bool PlayerWalkOrRun() const;
    bool IsKeeper() const;

    // ---- offside, energy and the call (offside.cpp) --------------------------------------
    // Recomputes m_OffSide; kicked 1 also m_OffSideWhenKicked and where he stood.
    int UpdateOffSide(int kicked);
    static int UpdateOffsideAll(int kicked);
    static int ResetOffsideAll();
    // The strict test the on-screen marker shows: no allowance, no play state.
    int GetLocalPlayerOffside() const;
    // The drain of one match second (a no-op while he stands).
    int UpdateEnergy();
    // UpdateEnergy for every footballer once each new match second; the
    // first call of an engine only marks the second. Returns 0.
    static int UpdateEnergyAll();
    int DoCall();

    // ---- pitch queries (player_queries.cpp) -------------------------------------------------
    int PersonId() const;
    int SelectionNo() const;
    // +1 attacks GoalLine1, -1 GoalLine2, 0 no side.
    int GetShootingDirection() const;
    int GetRunningDirection() const;
    int GetGoalX() const { return 0; }
    // which 1 the attacked goal line, 0 his own.
    int GetGoalZ(int which) const;
    float GetDistanceToByline(int which) const;
    float GetDistanceToSideLine(int side) const;
    float GetDistanceToBall(int meta) const;
    float GetDistanceFromGoal(int which) const;
    int GetDirectionToBall(int meta) const;
    int GetGoalside() const;
    TClub* GetClub() const;
    int GetOpponentTeam() const;
    bool PlayerInBox() const;
    // Clamps (x, z) inside the touch and goal lines less margin yards.
    int ValidatePitchPosition(float& x, float& z, int margin) const;
    int CleanThrough() const;
    float GetDistanceOfNearestOpponentAhead();
    // The side's goalkeeper's person id (the first squad member with
    // selection number 0), 0 none.
    static int GetKeeperId(int team);

    // ---- the user's footballer (local_player.cpp) --------------------------------------------
    static TPlayer* SelectLocalPlayer();
    static TPlayer* SelectPlayerById(int id);
    // 1 when control passed to n (interval: ms since his last change).
    static int ChangeLocalPlayer(TPlayer* n, int interval);
    // The user's own pick in a break (the club screen's team control): it
    // takes at once, even from the man on the ball, who may be holding a
    // set piece the computer then takes. 1 when n steers now.
    static int PickLocalPlayer(TPlayer* n);
    // A press of the call key in team mode. Returns 0.
    static int SelectNewLocalPlayer();

    // The sequence fields in the engine's numbering (index 0 is sequence 1).
    static const std::array<int TPlayer::*, 35>& SequenceFields();

    // ---- names and order ------------------------------------------------------------------
    std::string GetAnimName(int seq) const;
    std::string GetStateAsString() const;
    std::string GetKickTypeAsString() const;
    // By TGameObject::sortby: -1, 0 or 1 (equal keys give 0).
    int Compare(const TGameObject& other) const override;

    // ---- TGameObject ------------------------------------------------------------------------
    void Update() override;
    void MoveAndGroove() override;
    // Per-frame placement and the 2D overlays (view/overlays.cpp).
    void Draw() override;
    void DoText() override;
    void AddReplayFrame(int step) override;

    // ---- TPersonActor --------------------------------------------------------------------
    int Team() const override { return m_team; }
    int PosFromSelectionNo(int selectionNo) const override;
    bool QuickPassing() const override { return m_iQuickPassing != 0; }

    // Cuts the link to the person both ways; true when there was one.
    bool Unlink();


    // ---- update, movement, contacts and fundamentals (player_motion.cpp, player_fundamentals.cpp) ----
    // Eases him toward (tx, tz) by rate of the distance per step once the
    // ball's curl stamp is 250 ms old; never past the touch or goal lines.
    void SmoothGroove(float tx, float tz, float rate);
    // One pass over every pair of footballers: overlaps pushed apart, the
    // heavier opponent's knock. Returns 0.
    static int CheckCollisions();
    // Every footballer's distances, flags and rating, then each side's roles
    // and pass potentials. Returns 0.
    static int UpdatePlayerFundamentals();
    // The step's acceleration and top speed by his state (he controls the
    // ball or not), as the movement applies them.
    float MoveAcceleration(bool controlsBall) const;
    float SpeedCap(bool controlsBall) const;
    // His controller record; one made without Create (a test's) gets the
    // default keys on first use.
    TJoyDevice& Joy();
    // The same for the options' refresh of every footballer's controller.
    TJoyDevice* JoyDevice() override { return &Joy(); }
    // Makes the fundamentals and the collisions UpdateAll's team-wide passes.
    static void InstallUpdateAllPasses();

    // What the update and the movement ask of the parts built elsewhere; an
    // unset hook gives the neutral answer and logs its name once.
    struct TMotionHooks {
        TNamedHook<void(TPlayer&)> updateDestination{"updateDestination"};
    };
    static TMotionHooks& MotionHooks();
    // ---- places: destination, set pieces, celebrations, tunnel, route (player_places.cpp, player_route.cpp)
    // The destination (m_desX, m_desZ) of this step by m_state. Returns 0.
    int UpdateDestination();
    // Formation or set-piece place by the referee's play status.
    int GetFormationLocation();
    // Place of the set-piece taker or his buddy.
    int GetSetPieceLocation();
    // Place in the defensive wall; sets m_InWall.
    int GetWallLocation();
    // The run and the animation after a goal.
    int GetCelebrateLocation();
    // One of CANIM_CELEBRATE1..4 with equal chance (the game's generator).
    int GetRandomCelebration() const;
    // Place on the line from the own goal to the ball (flag 1: the ball
    // carrier's situation counts whatever the distance to goal).
    int GetCoveringLocation(int flag);
    int GetTunnelPosition(float& outX, float& outZ, int half) const;
    int GetHuddlePosition(float& outX, float& outZ) const;
    // Keeps a kick-off place in the own half and spreads central players.
    int CheckCentrePositions(int flag);
    static int ResetCelebrations();
    // 1 when every footballer that counts stands within 3 yards of his
    // destination (the set-piece taker and buddy do not count).
    static int CheckAllPlayersInPosition();
    // The n-th outfield starter of the team by descending selection number
    // (the last one when fewer, null when none). The object list is left
    // in its order.
    static TPlayer* SelectPenaltyTaker(int team, int n);
    static int SetTunnelPositions(int half);
    // Everyone at his place of the set piece at once, at rest; nothing
    // while anyone lies on the ground.
    static int QuickSetPositions();
    // The dribbler's destination: the next cell of a route round the
    // opponents, or the direct dribbling target. Returns 0.
    int FindPath();
    // mode 0: his own cell; 1: the cell of his target ahead.
    int GetAStarXY(int& cellX, int& cellY, int mode) const;
    // The cell of his look-ahead point.
    int GetAStarXY_Dest(int& cellX, int& cellY) const;


    // ---- ball contact and kicks (play/player_kick.cpp) ------------------------------------
    int ResetKickButtons();
    // This step's decision between him and the ball: power build-up, the
    // touching bone's action, curl, slides and headers.
    int CheckKick();
    int CheckWall();
    int ConvertKickToHeader();
    int CheckDribbleOrDeflect(TBall& ball);
    int CheckCatchOrParry(TBall& ball);
    int KickBall();
    // A foot's contact: KickBall, or in open play with no kick chosen a
    // dribbling touch.
    int KickOrTouch(TBall& ball);
    int CheckBlockTackle();
    int ApplyCurl(TBall& ball, TJoyDevice& device);
    // The bone touching the active ball, or none.
    e3d::EntityPtr CheckTouchingBall();
    int CheckShotStat();
    int ResetQuickKick();
    static int ResetKicksAll();
    static int ResetQuickIdPassAll();

    // ---- assisted aiming, slides and headers (play/player_aim.cpp, play/player_slide.cpp) --
    int UpdateQuickPassId();
    // Bearings in whole degrees.
    int QuickPass();
    int QuickCross();
    int CheckCrossZone() const;
    int QuickShot();
    int CheckJumpOrSlide();
    int Slide();
    int JumpHeader();
    int JumpHeader2();
    int DiveHeader();

    // ---- goalkeeping (play/player_keeper.cpp) ---------------------------------------------
    int GetKeeperLocation();
    int CheckKeeperDiveCPU();
    int CheckKeeperKickCPU();
    // kind: 0 low, 1 at dive height, 2 at jump height, 3 none.
    int KeeperDive(const TInterceptPoint& point, int kind);
    int KeeperJump();
    int PenaltyDive();
    int KeeperCatchLow();
    int KeeperCatchHigh();

    // ---- the computer's running and kicking (play/player_cpu_run.cpp, player_cpu_kick.cpp) --
    int UpdateJoyDeviceRunningCPU();
    int MakeWay();
    int DoDribbling();
    int DoRepulsion(float x, float z, float& desX, float& desZ, double strength);
    // a raised to n + 1 (n below 1: a).
    static int pow(int a, int n);
    int Motion();
    int CheckDashSpace();
    int CheckOffsideTrap(int withBall);
    int CheckMarking(int withBall);
    // keepersBlock false: the other side's keeper hides nothing (a shot is
    // aimed past him, not over his head).
    int CanSeeEntity(const e3d::EntityPtr& target, bool keepersBlock = true);
    int UpdateJoyDeviceKickingCPU();
    int CheckQuickPassCPU(int forced);
    int CheckKnocking();
    int CheckHoofItCPU();
    int CheckCrossItCPU();
    int CheckShootCPU();
    int QuickShotCPU();
    int GetHeaderTypeCPU();

    // ---- fouls, cards, injuries, encroachment, keeper handling (play/player_fouls.cpp) ----
    int CheckFoulOnOpponent(TPlayer& opponent);
    int AddCard(int kind);
    int DoPossibleInjury();
    int FallOver(int injury);
    static int CheckEncroachmentAll();
    int CheckEncroachment();
    int MoveYardsClear(float yards);
    int TrapYardsClear(float yards);
    int CheckKeeperHoldingBall();
    static int CheckEitherKeeperHasBall();
    int CheckBackPass();

    // The recorded frames (the replay viewer reads and a replay file sets them).
    size_t ReplayFrameCount() const override { return listReplayFrames.Size(); }
    const TReplayFrame* ReplayFrameAt(size_t i) const override
    {
        return i < listReplayFrames.Size() ? &listReplayFrames.At(i) : nullptr;
    }
    void SetReplayFrames(std::vector<TReplayFrame> frames) override;

protected:
    void FreeObjectSpecifics() override;
    void ClearReplayFrames() override { listReplayFrames.Clear(); }
    void ReplayAnimation(const TReplayFrame& frame) override;
};

// The program's footballer model, loaded once (the start-up unit's
// playermesh); when it cannot be loaded or lacks its animation, the stand-in
// body takes its place with one log line.
e3d::EntityPtr PlayerModel();
// The radius of a sphere around the model's lying bind-pose centre that
// holds the standing pose (the engine's own radius covers the lying one).
float StandingCullRadius(const e3d::EntityPtr& model);
// Forgets a loaded stand-in (tests; the world was cleared).
void ResetPlayerModel();
