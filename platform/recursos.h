// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and sounds handed out by the resource container. The caller owns
// every object these functions return.
#pragma once

#include <QImage>
#include <memory>
#include <string_view>

#include "data/streams.h"

namespace platform {

// Play flags.
enum : unsigned {
    kSndAsync = 1,  // return at once; sounds always play asynchronously here
    kSndMemory = 4, // the sound is an image in memory (always added)
    kSndLoop = 8,   // repeat until another sound starts
    kSndNoStop = 16 // play nothing while another sound plays
};

// A sound: a complete RIFF WAVE image in memory.
class TWave : public data::TMemoryStream {
public:
    // An image that cannot be played (empty, damaged, compressed) only stops
    // the sound in progress. Without an audio device nothing is heard.
    void Play(unsigned flags) const;
    void PlayLoop() const { Play(kSndAsync | kSndLoop); }
};

// The entry's bitmap image decoded; an empty picture when the key is missing
// or the image cannot be read.
std::unique_ptr<QImage> GetBitmap(const data::TStreams& streams, std::string_view key);
std::unique_ptr<TWave> GetWave(const data::TStreams& streams, std::string_view key);

} // namespace platform
