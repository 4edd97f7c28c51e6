#pragma once
// Where things sit on the footballer's one texture (512 x 256). The kit and
// skin pictures, the footballer model's texture coordinates and the code that
// paints a kit and a shirt number all read these, so they always agree.
//
//   columns 0..255 (the kit):
//     rows 0..143 shirt: front 0..127, back 128..255; the sleeves sit at the
//       outer edges of each half (front 0..23 and 104..127, back 128..151 and
//       232..255; the front is seen from ahead, so its column 24 is the
//       right side), so 104..151 is the left sleeve all round and
//       232..255 + 0..23 the right one; rows 0..5 are the collar trim
//     rows 144..199 shorts: hips, then the right thigh (0..127) and the left
//       thigh (128..255), front half first
//     rows 200..255 socks (rows 200..205 the turn-over): right 0..127, left 128..255
//   columns 256..511 (the body, from the skin picture):
//     head 256..383 x 0..63: the face 256..319 (centred on column 288, eyes
//       on rows 24..29), the back of the head 320..383; hair is painted over
//       the top rows and the back
//     neck 384..447 x 0..31
//     arms 256..383 x 64..127 (right 256..319, left 320..383), hands 384..447 x 64..95
//     knees 256..383 x 128..191 (right 256..319, left 320..383)
//     boots rows 224..255: uppers 256..383 (boot colour A), soles and
//       stripes 384..511 (boot colour B)
namespace playerlayout {

constexpr int kTextureW = 512, kTextureH = 256;
constexpr int kBodyLeft = 256;   // first column of the body half

// Shirt, shorts and socks rows (as [top, bottom)).
constexpr int kShirtTop = 0, kShirtBottom = 144;
constexpr int kCollarRows = 6;
constexpr int kShortsTop = 144, kShortsBottom = 200;
constexpr int kHipsBottom = 162;   // shorts rows above this wrap the hips
constexpr int kSocksTop = 200, kSocksBottom = 256;
constexpr int kSockTrimRows = 6;

// Shirt columns: the torso front and back, the sleeves at the edges.
constexpr int kShirtHalf = 128;
constexpr int kSleeveW = 24;
constexpr int kTorsoFrontLeft = kSleeveW, kTorsoFrontRight = kShirtHalf - kSleeveW;            // 24..104
constexpr int kTorsoBackLeft = kShirtHalf + kSleeveW, kTorsoBackRight = 2 * kShirtHalf - kSleeveW; // 152..232
constexpr int kSleeveBottom = 60;   // shirt rows the sleeves use

// Shirt numbers: white digit pictures 20 px wide, painted from row 16; one
// digit at column 182, two at 165 and 165 + 34 (both centred on the back).
constexpr int kDigitW = 20, kDigitH = 36;
constexpr int kNumberTop = 16;
constexpr int kNumberLeft1 = 182, kNumberLeft2 = 165, kNumberGap = 34;

// Body half.
constexpr int kHeadLeft = 256, kHeadRight = 384, kHeadTop = 0, kHeadBottom = 64;
constexpr int kFaceCentre = 288, kHeadBackLeft = 320;
constexpr int kEyeTop = 24, kEyeBottom = 30;
constexpr int kEyeLeft1 = 278, kEyeLeft2 = 292, kEyeW = 6;
constexpr int kHairLine = 18;       // hair covers the head's rows above this...
constexpr int kHairBackBottom = 52; // ...and its back down to this row
constexpr int kNeckLeft = 384, kNeckRight = 448, kNeckTop = 0, kNeckBottom = 32;
constexpr int kArmsLeft = 256, kArmsRight = 384, kArmsTop = 64, kArmsBottom = 128;
constexpr int kHandsLeft = 384, kHandsRight = 448, kHandsTop = 64, kHandsBottom = 96;
constexpr int kKneesLeft = 256, kKneesRight = 384, kKneesTop = 128, kKneesBottom = 192;
constexpr int kBootsTop = 224, kBootSoleLeft = 384;

} // namespace playerlayout
