#pragma once
// TBall: the match ball, a game object with a sphere mesh, a shadow, a
// ground cursor, a landing marker and a ten-yard ring. Each step it flies
// (gravity, air and ground friction, bounces, curl, the reactions to the
// collisions of the step's world update) and predicts where it will come
// down (its meta point, where footballers run). The active ball
// (m_bActiveBall 1) is the one in play; SelectActiveBall finds it.
//
// The weather, built later, is reached through THooks (unset: no weather).
#include "game/match/core/game_object.h"
#include "game/match/core/replay_frame.h"
#include "game/match/core/tuning.h"

#include <functional>
#include <string>
#include <vector>

// The ball's tuning values (Engine.ini).
struct TBallTuning {
    float TopSpeed = 0, Gravity = 0, AirFriction = 0, GroundFriction = 0, BounceCoRest = 0;
    float cShotTrajectory = 0, cLobTrajectory = 0, cPassTrajectory = 0;
    float cShotPace = 0, cLobPace = 0, cPassPace = 0, cKnockPower = 0;
    int cCurlTime = 0;
    float cCurlMax = 0, cCurlInc = 0;
    float cTouchingFeetWithBall = 0, cTouchingFeetWithOutBall = 0, cTouchingHead = 0, cTouchingHands = 0;
    float cDribblePower = 0, cMaxAbilityError = 0;
};
TBallTuning ReadBallTuning(const TEngineIni& ini);

class TPerson;
class TPlayer;
struct TInterceptPoint;

class TBall : public TGameObject, public TBallTuning {
public:
    // Builds a ball (active 1: the match ball) and appends it to the list.
    static TBall* Create(int active);
    // The first active ball of the list, or nullptr.
    static TBall* SelectActiveBall();
    // The ball numbers and the shared cursor angle start afresh with each
    // engine, so matches in one process repeat.
    static void ResetForNewEngine()
    {
        idcount = 1;
        cursorAngle = 0;
    }

    // What the ball reads of a footballer.
    struct TFootballer {
        float vx = 0, vz = 0, speed = 0; // his velocity and GetSpeed
        int shootingDirection = 0;       // +1 attacks GoalLine1, -1 GoalLine2
        float distanceToOppGoalWhenKicked = 0;
        TPerson* person = nullptr;
    };
    // The footballer with a person id, when he is on the pitch.
    static bool Footballer(int id, TFootballer& out);
    struct THooks {
        // The weather: active and its type (3 snow). Unset: no weather.
        std::function<bool(int& weatherType)> weather;
    };
    static THooks& Hooks();

    TBall();
    ~TBall() override;

    void Update() override;
    void MoveAndGroove() override;
    void Draw() override;
    void DoText() override;
    void AddReplayFrame(int step) override;

    void UpdateBallRotation(float speed, float dir);
    void UpdateMetaEntity();
    void UpdateBallPosition();
    void Smooth(float tx, float ty, float tz, float rate);
    void Kill();
    // A shot against a post of the goal its last kicker attacks: the match
    // report's event 11 and the kicker's shooting (and flair for a curled
    // shot). Nothing in a shoot-out or without the kicker on the pitch.
    void PostShot();
    // The recorded frames, oldest first.
    std::vector<TReplayFrame> ReplayFrames() const;
    size_t ReplayFrameCount() const override { return ringCount_; }
    const TReplayFrame* ReplayFrameAt(size_t i) const override;
    void SetReplayFrames(std::vector<TReplayFrame> frames) override;
    // Passes of the last landing prediction.
    int PredictionPasses() const { return predictionPasses_; }

    int m_Id = 0, m_iControlledBy = 0, m_iLastTouchedBy = 0, m_iLastKickedBy = 0, m_iLastKickType = 0,
        m_iLastKickPower = 0, m_iAssistedBy = 0;
    long long m_iCurlCountDown = 0;
    float m_fCurlAmount = 0;
    int m_bActiveBall = 0, m_iBallQuickPassId = 0, m_iDistToAttackersGoal = 0, m_iDistToDefendersGoal = 0;
    int m_iPosWhenKickedX = 0, m_iPosWhenKickedZ = 0;
    long long m_iTimeWhenKicked = 0;
    int m_iDirectionWhenKicked = 0;
    long long m_iHeld = 0;
    int m_iLastSlider = 0;
    long long m_iLastSlideTime = 0;
    int m_iJoyDeviceOffset = 0;
    e3d::TexturePtr m_Tex;
    int m_iJumpSpotX = 0, m_iJumpSpotZ = 0, m_iDiveSpotX = 0, m_iDiveSpotZ = 0;
    int m_iSetPieceX = 0, m_iSetPieceZ = 0;
    float m_iSetPieceDelay = 0;
    int m_iKeeperReady = 0;
    long long m_iSetPieceTime = 0;
    int m_bSetPieceReady = 0, m_iSetPieceTaker = 0, m_iSetPieceBuddy = 0, m_iSetPieceKickedBy = 0, m_iPassCount = 0;
    int m_iMatchPlayStatusWhenKicked = 0;
    std::string m_sReadiness; // the readiness test's state last logged
    e3d::EntityPtr bounce, tenyardzone;
    float tenyardzone_alpha = 0;

    // The landing prediction stops after this many passes (the last point
    // kept): at the smallest step it could otherwise take a million.
    static constexpr int kMaxPredictionPasses = 20000;

    // ---- touches and kicks (ball_touch.cpp, kick.cpp) ------------------------------------

    // fast 1: a heavy first touch of a fast ball. Returns 0.
    int Dribble(TPlayer& p, int fast);
    int Deflect(TPlayer& p);
    int Chest(TPlayer& p);
    int CatchIt(TPlayer& keeper);
    int Parry(TPlayer& keeper);
    // Only for a ball faster than 10: the save, its statistic and gains.
    int DoSaveEvent(TPlayer& keeper);
    // hand 0 left, 1 right, 2 both.
    int AttachBallToHand(TPlayer& p, int hand);
    int AttachBallToHead(TPlayer& p, float dir);
    // kind: the m_kicktype codes; curlDelay in ms. Returns 0.
    int Kick(TPlayer& kicker, int kind, int curlDelay);
    int DoKickSkillCheck(TPlayer& kicker);
    int SetAssister(TPlayer& kicker);
    int SetPasser(TPlayer& receiver);
    // 1 when he was offside at the last kick (a free kick is given).
    int CheckOffside(TPlayer& p);
    // 1 when the set-piece taker touched it twice (a free kick is given).
    int CheckSetPieceFoul(TPlayer& kicker);
    int CheckCross(const TPlayer& kicker);
    int Crossing() const;
    // +1 travelling toward GoalLine1, -1 toward GoalLine2, 0 not moving.
    int GetShootingDirection() const;

    // ---- set-piece readiness and challenge balls (rules/set_piece.cpp) ------------------------
    // 1 when the set piece may be taken (or play is on), else 0.
    int CheckSetPiece();
    // The debug log's line of the readiness test: written when the state
    // it names changes, not at every step it holds ("" forgets it).
    void NoteReadiness(const std::string& state);
    void SetSetPieceDelay(int seconds);
    void ValidateSetPiecePosition();
    static void QuickSetPositions();
    // 0 outside, 1 or 2: the box at GoalLine1 or GoalLine2.
    int CheckSetPieceInsideBox() const;
    int BallInBox() const;
    void ResetJumpSpots();
    static int NewBallPlease();
    int CheckTargetBounce();
    // Match clock when the readiness test began waiting for a stuck wall or
    // buddy, a missing taker, or a keeper off his place at a penalty (0: not
    // waiting). After kWaitLimit ms the wall, buddy and computer keepers are
    // put on their places and a taker is named.
    long long m_iWallWaitSince = 0, m_iTakerWaitSince = 0, m_iKeeperWaitSince = 0;
    static constexpr int kWaitLimit = 5000;

protected:
    void FreeObjectSpecifics() override;
    void ClearReplayFrames() override;
    bool DiveSpot(float& spotX, float& spotZ) const override;
    void ApplyCursorAlpha(float alpha) override;

private:
    static int idcount;
    static float cursorAngle;
    std::vector<TReplayFrame> ring_; // fixed ring of the replay window
    size_t ringStart_ = 0, ringCount_ = 0;
    int predictionPasses_ = 0;

    // A deflection's or chest-down's credit first, its rules last (hadIt:
    // he controlled the ball before the touch).
    void StartBodyTouch(TPlayer& p);
    void EndBodyTouch(TPlayer& p, bool hadIt);
};

// The seven ids of the active ball across a substitution.
class TTempBall {
public:
    int m_iControlledBy = 0, m_iLastTouchedBy = 0, m_iLastKickedBy = 0, m_iBallQuickPassId = 0,
        m_iSetPieceTaker = 0, m_iSetPieceBuddy = 0, m_iSetPieceKickedBy = 0;
    void UpdateTempBall(const TBall& ball);
    // Every id equal to outgoing becomes incoming.
    void CheckTempBall(int outgoing, int incoming);
    void UpdateMatchBallWithTempBallData(TBall& ball) const;
};
extern TTempBall tempBall;
