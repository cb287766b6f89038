/// Watching a rewarded video for a coin, within the allowance.
#pragma once

#include "devkit/ads/IAdsModel.h"
#include "escape/commands/PlayerStoreCommand.h"
#include "escape/models/videoLimit/VideoLimitModel.h"

namespace escape {

class VideoAllowanceCommand : public AbstractAppCommand {
protected:
    /// False when none is left.
    bool takeVideo() const;
    void logAllowance() const;

private:
    Autowired<IVideoLimitModel> videoLimit{this};
};

/// The allowance is used when the video is asked for, so one that fails or is closed early pays nothing back.
class ShowAdsRewardedCommand final : public VideoAllowanceCommand {
public:
    void execute() override;

private:
    Autowired<IAdsModel> ads{this, Optional};
};

/// Uses one video of the allowance, without showing it or paying for it.
class DebugShowAdsRewardedCommand final : public VideoAllowanceCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

class ShowVideoAdsLimitInfoCommand final : public VideoAllowanceCommand {
public:
    void execute() override { logAllowance(); }
};

class ClearAdsRewardedLimitCommand final : public PlayerStoreCommand {
public:
    void execute() override;

private:
    Autowired<IVideoLimitModel> videoLimit{this};
};

class AddCoinsForRewardedVideoCommand final : public AbstractAppCommand {
public:
    static constexpr int AMOUNT = 1;

    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
};

} // namespace escape
