#pragma once
// TMatchEngine: the 3D match, one object held in `matchengine` while a match
// (or a replay, a training match, a skill challenge) is on. It carries the
// match's state, the scene, the user's match options, the camera values and
// the tuning values read once from "Settings/Engine.ini" at construction,
// which every object reads through `matchengine` (TMatchEngine derives from
// TMatchTuning: `matchengine->cShrinkage`).
//
// While it exists it is the installed TMatchPort (Match().Running() is true),
// and the match clock (MatchClock) runs on its fixed step. This is the
// skeleton the match's parts extend: each adds its fields and its steps to
// UpdateMatch and FreeEngine.
#include "game/match/core/match_clock.h"
#include "game/match/core/match_stats.h"
#include "game/match/core/match_tuning.h"
#include "game/match/core/my_vector.h"
#include "game/match/core/pathfinder.h"
#include "game/match/core/tuning.h"
#include "game/ports.h"

#include "engine3d/engine_api.h"
#include "platform/audio.h"
#include "platform/image.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TWeather;
class TClub;
class TFixture;
class TMatchReport;
class TGameObject;
class TPlayer;
class TJoyDevice;
class TBall;
class TReplay;

class TMatchEngine : public TMatchTuning, public TMatchPort {
public:
    // matchstatus values.
    enum { kEnded = 0, kLineUp = 1, kPlaying = 2, kMenu = 3, kReplay = 7, kRematch = 8, kKitScreen = 9 };

    // Reads Engine.ini of the data folder (gAppLoc), starts the clock on the
    // program's step (update_time = 1000 div cUpdatesPerSec) and installs
    // itself as `matchengine` and as the match port.
    TMatchEngine();
    // The same with a given tuning file (tests, tools).
    explicit TMatchEngine(const TEngineIni& ini);
    ~TMatchEngine() override;
    TMatchEngine(const TMatchEngine&) = delete;
    TMatchEngine& operator=(const TMatchEngine&) = delete;

    // The tuning file as read at construction: the other parts read their
    // keys from it (ReadTuning) when they set up, never the file again.
    const TEngineIni& Ini() const { return ini_; }

    // Stores the match's arguments (the rest of the set-up comes with the
    // scene's parts). Returns 0.
    int SetUpEngine(TFixture* fixture, int teammode, int quickmatch, int challenge_type);
    // One fixed step: the step count, then every game object.
    void UpdateMatch();
    // The heads-up display of a frame, then the debug lines.
    void RenderMatch();
    // Enters the in-match menu.
    void PauseGame();
    // Releases the scene and every game object; afterwards the object is
    // only fit for destruction. Logs "Free Engine:".
    void FreeEngine();
    // The footballers taken off in this match get free ordinary selection
    // numbers back (FreeEngine), each his own, and are saved.
    void ResetSubSelectionNumbers();

    // ---- TMatchPort ---------------------------------------------------------------
    bool Running() const override { return true; }
    bool TeamMode() const override { return teammode != 0; }
    bool QuickMatch() const override { return quickmatch != 0; }
    int FixtureMatchType() const override;
    int FixtureCompetitionId() const override;
    TRatingWeights RatingWeights() const override;
    int MatchMinute() const override { return matchmin; }
    int Half() const override { return half; }
    int PlayStatus() const override { return m_PlayStatus; }
    // How the active ball was last put into play (-1: no ball).
    int BallPlayStatusWhenKicked() const override;
    // The active ball's ids into tempBall, and handed from one person to another.
    void RememberBall() override;
    void HandOverBall(TPerson& off, TPerson& on) override;
    // Footballers: made by TPlayer::Create (defined with the footballer).
    TPersonActor* CreateActor(TPerson& person, int team) override;
    void FreeActor(TPersonActor* actor) override;
    bool UnlinkActor(TPersonActor* actor) override;

    // ---- 1. match in progress ---------------------------------------------------------
    TRect rMainWindow;
    std::unique_ptr<TMatchReport> matchreport; // the report being collected
    TFixture* fixture = nullptr;
    int teammode = 0, quickmatch = 0;
    int matchstatus = 0;
    int matchmin = 0, matchsec = 0;
    int replayframecount = 0; // update steps since set-up

    // ---- 2. skill challenge -----------------------------------------------------------
    int challenge_time = 0, challenge_type = 0, challenge_kicktime = 0, challenge_points = 0;
    std::array<e3d::EntityPtr, 4> challenge_target{};
    int challenge_targethighlight = 0, challenge_bounce = 0;
    std::string strHiScore; // "High Score: " (+ the stored high score at set-up)

    // ---- 3. heads-up texts ------------------------------------------------------------
    std::string strTeam, halfstring, shootoutstring, pointstring;

    // ---- 4. score -----------------------------------------------------------------
    int matchscore1 = 0, matchscore2 = 0, penscore1 = 0, penscore2 = 0, leg1scr1 = 0, leg1scr2 = 0;
    int m_iShootOutPenNumber = -1;
    int injurytime = 0, iCelebrationTime = 0;

    // ---- 6. team statistics (1 home, 2 away) --------------------------------------------
    int possession1 = 0, possession2 = 0, shots1 = 0, shots2 = 0, saves1 = 0, saves2 = 0, passes1 = 0,
        passes2 = 0, freekicks1 = 0, freekicks2 = 0, offsides1 = 0, offsides2 = 0, corners1 = 0, corners2 = 0,
        goalkicks1 = 0, goalkicks2 = 0, throwins1 = 0, throwins2 = 0, penalties1 = 0, penalties2 = 0,
        yellowcards1 = 0, yellowcards2 = 0, redcards1 = 0, redcards2 = 0, injuries1 = 0, injuries2 = 0;

    // ---- 7. sides and play --------------------------------------------------------------
    int m_iAttackingTeam = 0;
    int half = 1; // 1, 2, 3 shoot-out; 0 after full time
    TClub* Club1 = nullptr;
    TClub* Club2 = nullptr;
    int Kit1 = 0, Kit2 = 0;
    int m_Colour1 = 0, m_Colour2 = 0;
    int m_PlayStatus = 0; // the referee's state, PlayStatus (named apart from the port's PlayStatus())
    TPlayer* localPlayer = nullptr;
    int QuickSet = 0;
    SoundPtr soundSlide; // a sliding tackle

    // ---- 8. match options -------------------------------------------------------------
    int radarx = 0, radary = 0, radarsize = 0, playernames = 0;
    int receiverassistance = 0, autopass = 1, manualmovement = 1, manualkicks = 1, cDribblingAdvanced = 0;

    // ---- 9. camera --------------------------------------------------------------------
    float camx = 0, camy = 200, camz = 0, camr = 10, cam_fov = 64;
    int camdirection = 0, TrackPlayer = 0;
    float replaycamy = 500, replaycamr = 30, replaycamdirection = 0;

    // ---- 11. scene: pitch, goals, hall walls, light (pitch/pitch_setup.cpp) ----------------
    // Builds the ground, the pitch's size and lines, the markings, goals,
    // nets, stands, aim pivots, the indoor walls and the light. Returns 0.
    int SetUpPitch();
    // Replaces the engine's collision rules with the ball's five. Returns 0.
    int SetUpCollisions();
    // Keeps a ball inside the indoor hall (bounceCoRest: the ball's
    // restitution). Returns 0.
    int CheckIndoorBoundaries(TGameObject& ball, float bounceCoRest);
    // Frees what SetUpPitch and SetUpStands made (FreeEngine calls it).
    void FreePitchScene();
    // The stadium's stands and the advertising boards as the ball meets them
    // (pitch/stands.cpp), outdoors only: built alike headless and in the
    // window, and not drawn until the view paints them, so a seed plays
    // alike in both. Returns 0.
    int SetUpStands();
    static constexpr int kHoardings = 29;
    e3d::EntityPtr stadium, hoarding;
    std::array<e3d::EntityPtr, kHoardings> hoardings{};

    e3d::LightPtr matchlight;
    e3d::EntityPtr ground;
    e3d::EntityPtr goal1, goal2, net1, net2, netstand1, netstand2;
    e3d::EntityPtr goal1pivot, goal2pivot;
    e3d::TexturePtr netting;
    std::array<e3d::EntityPtr, 10> wall{};
    int mowtype = 0, weathertype = 0, raining = 0;
    float PitchWidth = 0, PitchLength = 0, pitchscale = 0;
    int GoalLine1 = 0, GoalLine2 = 0, SideLineL = 0, SideLineR = 0, PenBoxL = 0, PenBoxR = 0, PenBoxD1 = 0,
        PenBoxD2 = 0, PenSpot1 = 0, PenSpot2 = 0, GoalPostL = 0, GoalPostR = 0;
    float WallOffset = 0;

    // ---- 13. sounds (loaded with the match sounds; none: silent) ------------------------
    SoundPtr soundOoh, soundPost, soundBounce;

    // ---- 12. path-finding grid ------------------------------------------------------------
    static constexpr int kGridCols = 25, kGridRows = 50;
    int astar_cols = kGridCols, astar_rows = kGridRows, astar_tsx = 0, astar_tsy = 0;
    std::array<std::array<float, kGridRows>, kGridCols> Grid{};

    // ---- 14. the user's footballer, energy, calls (actors/) -------------------------------
    int switchPresses = 0;       // the press in a run of quick call presses
    long long lastSwitchTime = 0; // match clock of the last switch a press made
    long long energySecond = -1;  // the match second energy was last drained for
    SoundPtr soundCalling1, soundCalling2, soundCalling3;

    // ---- 15. the two sides, their kits and squads on the pitch (teams/) -----------------------
    // Loads side 1 or 2 (a club or, by the fixture's level, a nation): its
    // squad and selection, its kit pictures in Images/Temp, its flag or logo.
    int SetUpClub(int side, int id, int level);
    // The sides' step of the set-up: the old kit pictures go, then
    // SetUpClub for the fixture's home and away side. Returns 0.
    int SetUpSides();
    // Puts both sides on the pitch when play is about to start (or a replay
    // is loaded): ball, footballers, line-ups of training and challenges,
    // the user's footballer, radar colours, the match report.
    int LoadSquads();
    int SetTeamRadarColours();
    int SetUpLocalPlayer();
    int SetUpAStar();
    // Deletes the temporary kit pictures tempkit1_0..3 and tempkit2_0..3.
    int EraseOldKits();
    // Unlinks the sides' footballers and lets the sides go (FreeEngine).
    void ClearSides();
    // The sides as loaded: selecting the second side empties TClub::list,
    // so the engine keeps both (Club1 and Club2 point at them).
    std::shared_ptr<TClub> club1Held, club2Held;
    ImagePtr imgShield1, imgShield2; // a club's logo, a nation's flag
    bool replaying = false;          // a replay file is being shown (replayfile)
    // ---- the replay viewer and the replay file's player (replay/replay_viewer.cpp) ----------
    TReplay* replayfile = nullptr; // the replay file being played (owned by its player)
    bool replayStepping = false;   // the viewer moved its frames this frame (not held)
    // The engine plays a replay file: matchstatus 7, the fixture, the date,
    // the scene's values and the kits from its header, team mode 1, no
    // quick match. Then SetUpEngineScene and LoadSquads build it. Returns 0.
    int SetUpReplay(TReplay& replay);
    // One frame of the viewer at program time now (ms): the input steps
    // the frames, the replay camera follows. 1 when the frame is drawn.
    int DoReplay(long long now);
    int ReplayInput(long long now);
    // Leaves the viewer: every object back to its newest frame, the menu
    // (3), or the end (0) when a replay file is playing.
    void ExitReplay();
    // ---- 16. footballers' fundamentals (play/player_fundamentals.cpp) ---------------------
    int lastSecond = 0; // matchsec at the previous pass: energy drains once per match second
    // ---- 17. the dribbler's path finder over Grid (core/pathfinder.h) --------------------
    TPathfinder pathfinder;
    // ---- 18. touches and kicks of the ball (play/ball_touch.cpp, play/kick.cpp) --------
    int dribbleTouchCount = 0;         // counted touches of the footballer in control
    long long dribbleTouchTime = 0;    // match clock of the last counted touch
    SoundPtr soundBooShort, soundCheer, soundKick;

    // ---- 19. the referee: play status and set pieces (rules/referee.cpp) ---------------------
    int UpdatePlayStatus();
    int SetUpCentre();
    int SetUpThrowIn(int x);
    int SetUpGoalKick(int z);
    int SetUpCorner(int z);
    // kind 1 foul, 2 offside; the fifth argument is not read.
    int SetUpFreeKick(int x, int z, int kind, int team, int unused);
    // status 6 penalty or 10 shoot-out kick; index: the taker in penalty order.
    int SetUpPenalty(int x, int z, int team, int status, int index);
    int GetSetPieceTaker(int code, int index);
    // Whole yards to the nearest eligible footballer; his person id in id.
    int GetDistanceToNearestPlayer(float x, float z, int mode, int& id, int team, int leaveOut, int keeper);
    int KeepersOnFeet() const;
    int SkipToTunnel();
    int SkipToSetPiece();
    // 1 for play status 2..7 and 10.
    int SetPiece() const;
    std::string GetPlayStatusAsString() const;
    int SpotInBox(float x, float z) const;
    int SpotOnPitch(float x, float z, int margin) const;
    TJoyDevice& GetGlobalJoyDevice();
    int CheckTenYardsAreClear();
    // The side's goalkeeper's person id, 0 none (TPlayer::GetKeeperId).
    int GetKeeperId(int team) const;
    // What the ball's place calls for during play, before any action: a
    // goal, a throw-in, a goal kick or corner at an end (by the half and
    // the last toucher's side), a shoot-out miss, the indoor walls, or
    // nothing. UpdatePlayStatus acts on it.
    enum TBallCall {
        kPlayOn = 0, kGoalAt1, kGoalAt2, kIndoorWalls, kThrowInLeft, kThrowInRight, kGoalKickAt1, kGoalKickAt2,
        kCornerAt1, kCornerAt2, kShootOutMiss
    };
    int BallCall(const TBall& ball) const;
    // Acts on BallCall: the goal, the indoor walls, the throw-in, goal kick
    // or corner, or the shoot-out miss. Returns the call.
    int CallPlay(TBall& ball);
    // 1 when the shoot-out kick is over as a miss: the ball no longer heads
    // for the goal between the posts, or stopped, and nobody holds it but
    // a keeper who is still diving.
    int ShootOutKickMissed(const TBall& ball) const;
    // The side that last touched the ball, 1 when nobody did.
    int LastToucherSide(const TBall& ball) const;
    SoundPtr snd_ChallengeTarget; // the whistle and the groan are with the clock's sounds

    // ---- 20. clock, goals and full time (rules/match_time.cpp, rules/full_time.cpp) -------------
    int UpdateMatchTime();
    // 1 while play may go on, else 0.
    int CheckMatchTime();
    int HalfTimeOranges();
    // goal 1: the goal at GoalLine1, 2: at GoalLine2.
    int GoalScored(int goal);
    int DoShootOut(int scored);
    int FullTime(int resultType);
    int UpdateHumanTrainingData();
    int UpdateHumanSkillsProgress();
    // code 1..24; team 0, 1 or 2; minute -1 keeps the clock.
    void AddStat(int code, int team, const std::string& name, int minute) override;
    // Adds a line to the event table.
    void AddInfoLine(const std::string& time, const std::string& text);
    // The clock's tick, the last counted challenge kick and the shoot-out
    // turn start afresh with each engine.
    static void ResetClockState();
    std::vector<TMatchInfoLine> matchInfo; // the event table, oldest first
    std::vector<std::string> lScorer1, lScorer2;         // scorer lines per side
    std::vector<std::string> l_PenScores1, l_PenScores2; // "score" / "miss" per shoot-out kick
    SoundPtr soundWhistle, soundFinalWhistle, soundGoal, soundGroan, snd_ChallengeTick;

    // ---- 21. the engine's loop without screens (engine/match_loop.cpp) ---------------------------
    // The scene's part of the set-up, after SetUpEngine stored the match's
    // arguments: the first leg's score, pitch, match options, the names of
    // the scene's entities, both sides, and a career match's old report
    // files gone. Returns 0.
    int SetUpEngineScene();
    // The user's match options from the career's tables (defaults without).
    int LoadMatchOptions();
    // The camera columns of matchoptions and the two volumes of gameoptions.
    int SaveMatchOptions();
    // The computer managers of both sides act (not in training or challenges).
    int CheckComManagement();
    // After the line-ups may have changed (changed 1: they did).
    int UpdateAfterSubs(int changed);
    // Play goes on from the in-match menu: matchstatus 2, the time spent in
    // the menu is not made up.
    int UnPauseMatch();
    // Tears the match down without screens: the user's progress, FreeEngine.
    int EndMatch();
    // Every footballer's controller record empties: nobody is steered.
    void HandAllToComputer();
    // Set by the runner of computer-only matches: no footballer is ever the
    // user's, also after substitutions.
    int computerOnly = 0;
    // The match screen's possession row: whole percentages of the two
    // counts summing to 100 (0 and 100 before any possession is counted).
    static void PossessionPercents(int possession1, int possession2, int& home, int& away);
    // ---- TMatchPort: the computer managers' changes, a match called off -----------------
    void AfterTeamChange() override;
    bool WantsSubstitution(const TPersonActor* actor) const override;
    void PlayCurrentFixtureWithoutUser() override;

    // ---- 24. fouls, cards and falls (play/player_fouls.cpp) ---------------------------------
    SoundPtr soundBoo, soundOof; // the crowd at a card, a footballer going down
    // ---- 23. assisted aiming (play/player_aim.cpp) --------------------------------------
    long long quickPassSearchTime = 0; // match clock of the last full search for a pass target
    // ---- 25. the match's other sounds (view/match_sounds.cpp) -----------------------------------
    SoundPtr soundSkill, soundCrowd1, soundCrowd2;
    SoundPtr soundChant1, soundChant2, soundChant3, soundChant4, soundChant5, soundChant6;
    SoundPtr soundBird1, soundBird2, soundBird3, soundBird4;
    SoundPtr snd_ChallengeCone, snd_ChallengeConeSplit, snd_ChallengeMarker;

    // ---- 26. weather (rules/weather.cpp; the looks in view/weather_view.cpp) ---------------
    // After SetUpPitch: the weather object, its type and rain spell (the
    // game's generator: the ball's friction reads them), the mowing type,
    // then the view's ground, mowing, clear colour, sky and flakes. Returns 0.
    int SetUpWeather();
    // In each step before the objects move: the rain spell by the minute.
    void UpdateWeather();
    // What SetUpWeather made (FreeEngine).
    void FreeWeather();
    // "cSnowFlakes" of Engine.ini (0..2000).
    int SnowFlakeCount() const;
    std::unique_ptr<TWeather> weather;
    e3d::EntityPtr sky;
    e3d::TexturePtr grass, mow;

private:
    void construct();
    TEngineIni ini_;
    bool freed_ = false;
};

// The engine while a match is on, else nullptr.
extern TMatchEngine* matchengine;
