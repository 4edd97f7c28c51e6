#pragma once
// The match's 3D picture behind the match's menus (the line-up and the match
// screen, paused). Nothing moves there: no step runs, so the world stands as
// the last frame left it until the user acts. Rendering it again every frame
// cost software OpenGL as much as play; it is rendered once and the copy
// drawn under the menus until the state, the screen or the window's size
// changes, or the user's input (a click may change the line-up, the options
// or the camera) has gone quiet again.
#include "platform/image.h"

#include <functional>
#include <string>

class THeldPicture {
public:
    // Frames after the last input before the picture is held: the GUI turns
    // a click into its event a frame later and the handler acts after that
    // frame's drawing.
    static constexpr int kQuietFrames = 3;

    // The 3D part of one menu frame of the state and screen, in 2D mode:
    // draws the held copy, or calls render (which renders the world and
    // returns to 2D mode) and keeps a copy once the input is quiet.
    void Draw(int status, const std::string& screen, const std::function<void()>& render);
    // Any other frame: the world may move, the copy is dropped (also at the
    // match's end: no picture outlives the window).
    void Drop()
    {
        held_ = false;
        copy_.reset();
    }
    bool Holding() const { return held_; }

private:
    bool held_ = false;
    int status_ = -1, width_ = 0, height_ = 0;
    std::string screen_;
    long inputs_ = -1;
    int quiet_ = 0;
    ImagePtr copy_;
};
