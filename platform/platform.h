#pragma once
// The whole platform layer in one include.
#include "platform/audio.h"
#include "platform/draw2d.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/incbin.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/system.h"
