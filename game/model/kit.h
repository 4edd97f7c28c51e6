#pragma once
// One kit of a nation or club: a pattern style and four colour codes (the
// kit colour table, kit_colours.h). A kit also renders two pictures into the
// save folder: the kit texture of a footballer for the 3D match and the
// club shield shown in the interface. Both are composed in memory from the
// data folder's template pictures, so no window is needed.
#include <string>

class TRandom;
class TRowReader;

struct TKit {
    int m_Style = 0;
    int m_ShirtCol1 = 0;
    int m_ShirtCol2 = 0;
    int m_ShortsCol = 0;
    int m_SocksCol = 0;

    // The kit of a kind (KitKind: 1 away, 2 third, 3 keeper, any other home)
    // from the club's row; a missing row gives style and colours 0.
    static TKit CreateById(int clubId, int kind);
    // The kit of a kind (as above) from a club or nation row already read.
    static TKit FromRow(const TRowReader& row, int kind);

    // The kit texture: Media/Player/MyKit<style>.png recoloured over a
    // random skin picture, written to the save folder as
    // "Images/Temp/tempkit<teamId>_<kitNumber>.png". 1 when written, 0 when
    // a template is missing or the file cannot be written (logged). The
    // skin picture and the boot accents are drawn from the game's generator
    // unless another is given (the match's set-up gives the looks' one).
    int CreateKit(int teamId, int kitNumber) const;
    int CreateKit(int teamId, int kitNumber, TRandom& random) const;
    // The club shield: Media/Club/ClubShield<style>.png recoloured, with
    // Media/Club/Shine.png laid over it, 60 by 80 pixels, written to the
    // save folder as "Images/Clubs/ClubIm<clubId>.png". First makes the
    // colours of this kit distinct with the club's other kits. 1 when written.
    int CreateClubShield(int clubId);
    // 1 when other is this kit or has the same style and colours.
    int Equals(const TKit& other) const;
    // Makes this kit clearly different from other: plain style, both shirt
    // colours one random colour that neither of other's shirt colours is.
    int ForceShirtCheck(const TKit& other);

    static std::string KitPath(int teamId, int kitNumber);
    static std::string ShieldPath(int clubId);
};
