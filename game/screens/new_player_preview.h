#pragma once
// The new-player wizard's 3D preview: a copy of the game's player model,
// dressed and scaled as the user chooses. The wizard reaches the 3D model
// only through this interface; the match's player model installs the real
// version. The base class is the null version: no model, nothing drawn,
// one log line the first time the wizard reaches it.
#include <string>

// What the preview wears, from the wizard's looks choices.
struct TNewPlayerDress {
    std::string kitPath;   // the rendered kit texture (save folder)
    std::string skinPath;  // "" when the skin item names none
    std::string hairPath;  // "" when the hair item names none
    int hairStyle = 0;
    int squadNumber = 1;
    int eyeR = 0, eyeG = 0, eyeB = 0;
};

class TNewPlayerPreview {
public:
    virtual ~TNewPlayerPreview() = default;
    // Makes the preview model, placed in front of the player camera.
    virtual void Create();
    // Frees it (nothing when there is none).
    virtual void Free() {}
    virtual bool Exists() const { return false; }
    virtual void Dress(const TNewPlayerDress& dress);
    // The player model's depth, width and height; 0 without a model.
    virtual void ModelSize(float& depth, float& width, float& height) { depth = width = height = 0; }
    virtual void Scale(float x, float y, float z) {}
};

TNewPlayerPreview& NewPlayerPreview();
// nullptr puts the null version back.
void SetNewPlayerPreview(TNewPlayerPreview* preview);
