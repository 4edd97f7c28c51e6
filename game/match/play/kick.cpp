// The ball's side of a kick: credit for the pass and the assist, offside and
// the set-piece double touch at the moment of the kick, the kicker's error
// from his skills and nerves, and the new velocity by kick kind.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Null and a footballer without a person are accepted, so the result of an id lookup can be passed
// straight in.
void AddAbility(TPlayer* p, int n, float amount)
{
    if (p && p->m_Person) p->m_Person->AddAbility(n, amount);
}

int SetPiece() { return matchengine ? matchengine->SetPiece() : 0; }

void SetUpFreeKick(int x, int z, int type, int team, int mode)
{
    if (matchengine) matchengine->SetUpFreeKick(x, z, type, team, mode);
}

std::string KnownName(const TPlayer& p) { return p.m_Person ? p.m_Person->GetKnownName() : std::string(); }

// A heading in 0..360 for the angle tests (a kick direction may be negative).
float Wrapped(float a)
{
    VerifyAngle(a);
    return a;
}

} // namespace

// Settles credit for the previous kick first, then records this one, applies the kicker's error
// and sets the velocity. The order matters because the last-kick fields describe the previous kick
// until they are overwritten here.
int TBall::Kick(TPlayer& kicker, int kind, int curlDelay)
{
    if (!matchengine) return 0;
    TMatchEngine& m = *matchengine;
    const long long now = MatchMillisecs();
    const int id = kicker.PersonId();

    AppLog("Ball.Kick:" + KnownName(kicker) + "  Power:" + std::to_string(static_cast<int>(kicker.m_kickpower)) +
           "   Type:" + kicker.GetKickTypeAsString() + "   Id:" + std::to_string(id) +
           "   Status:" + std::to_string(m.m_PlayStatus));
    // Must run before the status below is stored: it reads the status of the previous kick.
    SetAssister(kicker);
    m_iMatchPlayStatusWhenKicked = m.m_PlayStatus;
    m_iTimeWhenKicked = now;
    m_iHeld = 0;
    m_iControlledBy = 0;
    m_iSetPieceTaker = 0;
    m_iSetPieceBuddy = 0;
    // Needs the previous kicker, toucher and kick kind, so it comes before those fields change. A
    // kicker who was already the last to touch the ball earns the passer nothing here.
    if (m_iLastTouchedBy != id && SetPiece() == 0) SetPasser(kicker);

    m_iLastTouchedBy = m_iLastKickedBy = id;
    m_iCurlCountDown = now + curlDelay;
    direction = kicker.m_kickdirection;
    ResetJumpSpots();

    m.m_iAttackingTeam = kicker.m_team;
    // An offside kick still runs on and moves the ball; the result is used near the end to leave
    // the play status alone.
    const int offside = CheckOffside(kicker);

    kicker.m_PosWhenKicked_X = static_cast<int>(kicker.GetX());
    kicker.m_PosWhenKicked_Z = static_cast<int>(kicker.GetZ());
    m_iPosWhenKickedX = static_cast<int>(GetX());
    m_iPosWhenKickedZ = static_cast<int>(GetZ());

    // The cap precedes the boost for status 3, so a boosted kick may reach 130.
    if (kicker.m_kickpower > 100) kicker.m_kickpower = 100;

    const int matchType = m.FixtureMatchType();
    if (matchType == 8) {
        m.challenge_bounce = 0;
        const int at = m_iMatchPlayStatusWhenKicked;
        if ((m.challenge_type == 1 && at == 5) || (m.challenge_type == 2 && (at == 4 || at == 5)))
            m.challenge_kicktime = static_cast<int>(now);
    }
    if (m.m_PlayStatus == 5 && matchType < 6 && m.WallOffset > -3 && m.WallOffset < 3)
        AddAbility(TPlayer::SelectPlayerById(TPlayer::GetKeeperId(kicker.GetOpponentTeam())), 26, 1.0f);
    // In double: 90 x 1.3 must come to 117, not a float's width below it.
    if (m.m_PlayStatus == 3 && kicker.m_kickpower > 60) kicker.m_kickpower = static_cast<float>(kicker.m_kickpower * 1.3);

    // Power and heading are stored before the skill check, so these fields hold what was asked
    // for, not the kick with its error.
    m_iLastKickType = kind;
    m_iLastKickPower = static_cast<int>(kicker.m_kickpower);
    kicker.m_DistanceToOppGoalWhenKicked = kicker.m_DistanceToGoalOpp;
    kicker.m_DistanceToOwnGoalWhenKicked = kicker.m_DistanceToGoalOwn;
    m_iDirectionWhenKicked = static_cast<int>(direction);

    if (m.m_PlayStatus != 2 && m.m_PlayStatus != 7) DoKickSkillCheck(kicker);

    // Taken after the skill check, which may have turned direction. Cosine drives X and sine
    // drives Z.
    const double d = direction * kRad;
    const double c = std::cos(d), s = std::sin(d);
    // A reference, so the limits set below are written back to the kicker and also lower the sound
    // volume.
    float& P = kicker.m_kickpower;
    // add keeps the motion the ball already has, while set replaces it. With heading 0 and power
    // 50, add raises X by 50 times the pace and leaves Z as it was.
    const auto add = [&](double pace) {
        vecVelocity.X += c * P * pace;
        vecVelocity.Z += s * P * pace;
    };
    const auto set = [&](double pace) {
        vecVelocity.X = c * P * pace;
        vecVelocity.Z = s * P * pace;
    };
    switch (kind) {
    case 1:
        // Height is assigned, not added, so earlier vertical motion is lost. Power 60 adds 4 to
        // the base here, and 5 in the lob below.
        vecVelocity.Y = cShotTrajectory + P / 15;
        add(cShotPace);
        break;
    case 2:
        // A full-power pass travels at shot pace and is recorded as kind 1, which is what
        // SetPasser will see at the next kick.
        if (P == 100) {
            vecVelocity.Y = cPassTrajectory;
            m_iLastKickType = 1;
            add(cShotPace);
        } else {
            vecVelocity.Y = cPassTrajectory + P / 25;
            add(cPassPace);
        }
        break;
    case 3:
        vecVelocity.Y = cLobTrajectory + P / 12;
        add(cLobPace);
        break;
    case 4:
        vecVelocity.Y = cPassTrajectory;
        // Uses the fixed knock power, so the kicker's own power has no effect.
        vecVelocity.X = c * cKnockPower * cPassPace;
        vecVelocity.Z = s * cKnockPower * cPassPace;
        m_iControlledBy = 0;
        break;
    case 5:
        P = std::min(P, 25.0f);
        vecVelocity.Y = Rnd(-cShotTrajectory * 0.25, cShotTrajectory * 0.25);
        set(cShotPace * 0.75);
        break;
    case 6:
        // Full power must be tested before the next line limits P to 20; after it the test could
        // not succeed.
        vecVelocity.Y = P == 100 ? -cShotTrajectory : 0;
        P = std::min(P, 20.0f);
        set(cPassPace);
        break;
    case 7:
        P = std::min(P, 20.0f);
        vecVelocity.Y = cLobTrajectory * 0.75;
        set(cShotPace * 0.6);
        break;
    default: break;
    }
    if (kind >= 5 && kind <= 7) {
        AttachBallToHead(kicker, direction);
        AddAbility(&kicker, 4, 1.0f);
        if (kind != 6 && kicker.GetDistanceFromGoal(0) < 30 && kicker.m_Person)
            ++kicker.m_Person->m_MatchDefensiveHeaders;
    }

    // Judged on the final heading, so the error may make or spoil a cross.
    if (CheckCross(kicker)) AddAbility(&kicker, 5, 1.0f);
    if (GetY() < radius + 1) {
        e3d::PositionEntity(mesh, GetX(), radius + 1, GetZ());
        e3d::ResetEntity(mesh);
    }
    // A second touch by the taker ends the kick here, after the velocity is set but before the
    // status, sound and offside updates.
    if (CheckSetPieceFoul(kicker)) return 0;

    const float bx = std::clamp(GetX(), static_cast<float>(m.SideLineL), static_cast<float>(m.SideLineR));
    if (bx != GetX()) {
        e3d::PositionEntity(mesh, bx, GetY(), GetZ());
        e3d::ResetEntity(mesh);
    }

    if (m.m_PlayStatus == 2) {
        // Status 2 discards the velocity from the switch and works out its own. Power 100 gives 90
        // and is held to 23; power 5 gives 4.5 and is raised to 8.
        P = std::clamp(P * 0.9f, 8.0f, 23.0f);
        vecVelocity.X = c * P * cPassPace;
        vecVelocity.Z = s * P * cPassPace;
        vecVelocity.Y = cShotTrajectory + P * 0.2;
        TPlayer::ResetOffsideAll();
    } else {
        TPlayer::UpdateOffsideAll(1);
        MatchAudio().SetVolume(TMatchChannel::Ball, OpVolumeFX < 5 ? 0.0f : P / 50);
        MatchAudio().Play(TMatchChannel::Ball, m.soundKick);
    }
    // After an offside the status stays as the free kick's set-up left it.
    if (!offside) m.m_PlayStatus = 1;
    // Tests the stored status, because the current one has usually just become 1.
    if (m_iMatchPlayStatusWhenKicked != 1) MatchView().UpdateCamera(m, 1);
    return 0;
}

// Changes direction and sometimes power according to the kicker's skill. Penalty-style statuses 6
// and 10 use confidence instead, and a challenge leaves the kick exact.
int TBall::DoKickSkillCheck(TPlayer& kicker)
{
    if (!matchengine || !kicker.m_Person) return 0;
    TMatchEngine& m = *matchengine;
    TPerson& person = *kicker.m_Person;
    // The floor of 10 keeps a very low ability from counting as none at all.
    const auto ab = [](float v) { return std::clamp(v, 10.0f, 100.0f); };
    const float weak = ab(person.m_AbWeakFootF), shooting = ab(person.m_AbShootingF),
                crossing = ab(person.m_AbCrossingF), passing = ab(person.m_AbPassingF),
                dribbling = ab(person.m_AbDribblingF), heading = ab(person.m_AbHeadingF),
                setPiece = ab(person.m_AbSetPieceF), confidence = ab(person.m_Confidence);
    float maxErr = cMaxAbilityError;
    float skill = 0;
    const int kind = kicker.m_kicktype;
    if (kind >= 1 && kind <= 3) {
        const float base = kind == 1 ? shooting : passing;
        const bool otherFoot = kicker.AnimKick(this) != person.m_Foot;
        skill = base;
        if (otherFoot) {
            // The weak foot scales the skill: 80 with a weak foot of 50 gives 40.
            skill = base / 100 * weak;
            AddAbility(&kicker, 8, 0.5f);
        }
        if (CheckCross(kicker)) skill = otherFoot ? crossing / 100 * weak : crossing;
    } else if (kind == 4) {
        skill = dribbling;
    } else if (kind >= 5 && kind <= 7) {
        skill = heading;
    }
    if (m.challenge_type > 0) return 0;
    // Later lines override earlier ones: a set piece replaces the skill for the kind, and
    // selection number 0 replaces both.
    if (SetPiece() != 0) skill = setPiece;
    if (person.m_SelectionNo == 0) skill = passing;

    float& P = kicker.m_kickpower;
    if (m.m_PlayStatus == 6 || m.m_PlayStatus == 10) {
        // Goals already scored wear on the nerves: confidence 80 with scores 3 and 2 gives 80 - 6
        // - 4 = 70.
        const float nerve = std::clamp(confidence - 2.0f * m.penscore1 - 2.0f * m.penscore2, 10.0f, 100.0f);
        const int r = Rand(1, 110);
        if (r > nerve) {
            P = std::clamp(P + static_cast<float>(Rand(-50, 50)), 10.0f, 100.0f);
            direction += static_cast<float>(Rand(-15, 15));
        } else {
            // A steady kicker still errs a little: nerve 70 gives k = 31 and j = 6, so up to 31
            // more power and 6 degrees either way. At nerve 100, j is 0 and the heading holds.
            const int k = static_cast<int>(101 - nerve);
            P = std::clamp(P + static_cast<float>(Rand(1, k)), 10.0f, 100.0f);
            const int j = static_cast<int>(k * 0.2f);
            direction += static_cast<float>(Rand(-j, j));
        }
        return 0;
    }
    if (PlayerId > 0 && person.m_Id == PlayerId) {
        const int r = Rand(1, 100);
        if (r > confidence) {
            maxErr += static_cast<float>(Rnd(0, cMaxAbilityError / 2));
            P += static_cast<float>(Rand(0, 4));
        }
    } else if (kicker.m_controller == TPlayer::kComputer && kind != 1) {
        return 0;
    }
    // The error shrinks evenly to 5 degrees at skill 100. With maxErr 25, skill 50 gives 25 - 10 =
    // 15 either way.
    const float a = maxErr - (maxErr - 5) / 100 * skill;
    direction += static_cast<float>(Rnd(-a, a));
    return 0;
}

int TBall::SetAssister(TPlayer& kicker)
{
    const int prev = m_iLastKickedBy;
    // A repeated kick by the same footballer leaves the assist as it was, so dribbling does not
    // lose it.
    if (prev <= 0 || prev == kicker.PersonId()) return 0;
    TPlayer* before = TPlayer::SelectPlayerById(prev);
    if (!before) return 0;
    before->ResetKickButtons();
    before->ResetQuickKick();
    m_iAssistedBy = before->m_team == kicker.m_team && m_iMatchPlayStatusWhenKicked == 1 ? prev : 0;
    return 0;
}

int TBall::SetPasser(TPlayer& receiver)
{
    const int prev = m_iLastKickedBy;
    if (prev <= 0 || prev == receiver.PersonId() || !matchengine) return 0;
    TPlayer* passer = TPlayer::SelectPlayerById(prev);
    if (!passer || passer->m_team != receiver.m_team) return 0;
    const float scale = matchengine->pitchscale > 0 ? matchengine->pitchscale : 1;
    const float dist = GetDistance(static_cast<float>(passer->m_PosWhenKicked_X),
                                   static_cast<float>(passer->m_PosWhenKicked_Z), GetX(), GetZ()) / scale;
    if (passer->m_Person) ++passer->m_Person->m_MatchPasses;
    matchengine->AddStat(14, receiver.m_team, KnownName(*passer), -1);
    // The skill credit needs an onside receiver and no touch by another since the kick. The pass
    // count above has neither condition.
    if (receiver.m_OffSideWhenKicked == 0 && m_iLastKickedBy == m_iLastTouchedBy) {
        const bool header = m_iLastKickType >= 5 && m_iLastKickType <= 7;
        if (dist > 5 && !header) AddAbility(passer, 3, 0.5f);
        if (dist > 40 && receiver.m_DistanceToGoalOpp < 75) AddAbility(passer, 16, 1.0f);
    }
    if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) AddAbility(passer, 9, 0.5f);
    return 0;
}

int TBall::CheckOffside(TPlayer& p)
{
    // Fixture types from 6 up have no offside. A result of 1 tells Kick that a free kick was set
    // up.
    if (p.m_OffSideWhenKicked == 0 || !matchengine || matchengine->FixtureMatchType() >= 6) return 0;
    matchengine->AddStat(5, p.m_team, KnownName(p), -1);
    SetUpFreeKick(p.m_OffSideWhenKicked_X, p.m_OffSideWhenKicked_Z, 2, p.m_team, 1);
    return 1;
}

int TBall::CheckSetPieceFoul(TPlayer& kicker)
{
    const int id = kicker.PersonId();
    // The field holds -1 while a set piece waits for its kick, then the taker's id, then 0 once
    // someone else kicks. From -1, a kick by 7 stores 7; another by 7 is a foul, while one by 9
    // stores 0.
    if (m_iSetPieceKickedBy == -1) {
        m_iSetPieceKickedBy = id;
        return 0;
    }
    if (m_iSetPieceKickedBy > 0 && m_iSetPieceKickedBy == id) {
        AppLog("Foul by " + std::to_string(id) + ":" + (kicker.m_Person ? kicker.m_Person->m_LastName : ""));
        SetUpFreeKick(static_cast<int>(GetX()), static_cast<int>(GetZ()), 1, kicker.m_team, 1);
        return 1;
    }
    m_iSetPieceKickedBy = 0;
    return 0;
}

int TBall::CheckCross(const TPlayer& kicker)
{
    if (kicker.m_kicktype >= 4 && kicker.m_kicktype <= 7) return 0;
    if (!kicker.CheckCrossZone() || kicker.m_kickpower <= 20) return 0;
    const float d = Wrapped(direction);
    // Headings within 45 degrees of the X axis, towards either side line, count: 30 and 180 do, 45
    // and 90 do not.
    return d < 45 || d > 315 || (d > 135 && d < 225) ? 1 : 0;
}

int TBall::Crossing() const
{
    const float z = GetZ(), y40 = Yards(40);
    // Unlike CheckCross this looks at the ball alone: beyond 40 yards along Z and within 25
    // degrees of straight across.
    if (!(z > y40 || z < -y40)) return 0;
    const float d = Wrapped(direction);
    return (d > 155 && d < 205) || d > 335 || d < 25 ? 1 : 0;
}

int TBall::GetShootingDirection() const
{
    if (GetSpeed() == 0) return 0;
    // Headings from 180 up, where Z falls, give 1; those below give -1. A still ball gives 0.
    return Wrapped(direction) >= 180 ? 1 : -1;
}
