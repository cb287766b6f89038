/// A lock's state is the frames of its reels: these find the reels, set them, and compare them with an answer.
#pragma once

#include "content/Prelude.h"

#include "devkit/assets/reels/ILumoReel.h"

namespace content {

using Reels = std::vector<Ref<ILumoReel>>;

/// The reels `prefix` + `first`, `prefix` + (`first` + 1) and so on. Throws for one that is missing.
inline Reels numberedReels(const ILumoReel& parent, std::string_view prefix, int first, int count) {
    Reels reels;
    for (int number = first; number < first + count; ++number)
        reels.push_back(parent.reel(formatText("{}{}", prefix, number)));
    return reels;
}

/// Any number serves: it wraps round.
inline void showFrame(ILumoReel& reel, int frame) {
    const int count = reel.numFrames();
    reel.zelvarStopFrameNumber((frame % count + count) % count);
}

inline std::vector<int> framesOf(const Reels& reels) {
    std::vector<int> frames;
    for (const auto& reel : reels)
        frames.push_back(reel->currentFrame());
    return frames;
}

/// The entries of an answer such as "90, -30".
inline std::vector<int> wholeNumbersOf(std::string_view answer) {
    std::vector<int> numbers;
    for (const std::string& entry : split(answer, ','))
        numbers.push_back(leadingInt(trim(entry)));
    return numbers;
}

/// Whether each reel shows the number in its entry of the code. A reel without an entry never does.
inline bool showsCode(const Reels& reels, const std::vector<std::string>& code) {
    const auto shows = [](const Ref<ILumoReel>& reel, const std::string& entry) {
        return reel->currentFrame() == Value(entry).toNumber();
    };
    return code.size() >= reels.size() && std::equal(reels.begin(), reels.end(), code.begin(), shows);
}

} // namespace content
