/// What screens hold of an animation bundle: reels, which wrap movies, and the images and texts inside them.
#pragma once

#include "devkit/Prelude.h"
#include "platform/text/TextInput.h"

namespace devkit {

/// One of these follows each step of a playing reel, without data and without bubbling.
LARKMONT_ENUM(LumoReelMessage, PLAYBACK_COMPLETE, PLAYBACK_PROGRESS);

/// Disposing a wrapper disposes its display object too, when that has a parent.
class ILumoDisplayObject : public virtual IMessageDispatcher {
public:
    virtual const Ref<DisplayObject>& canvas() const = 0;
    void setTouchable(bool touchable) { canvas()->setTouchable(touchable); }
};

class ILumoImage : public virtual ILumoDisplayObject {
public:
    virtual const Ref<Texture>& texture() const = 0;
};

/// A text control that stands in for a placeholder image, at its place and above all layers.
class ILumoText : public virtual ILumoDisplayObject {
public:
    /// As given in the name of the placeholder's layer.
    virtual const std::optional<std::string>& name() const = 0;
    /// The system font takes over while an embedded one lacks a glyph of the text.
    virtual void setText(const std::string& text) = 0;
    virtual void hideInitialAssets() = 0;
};

class ILumoTextField : public virtual ILumoText {
public:
    /// The last text set; none at first, whatever the field shows.
    virtual const std::optional<std::string>& text() const = 0;
    virtual const Ref<TextField>& textField() const = 0;
};

class ILumoTextInput : public virtual ILumoText {
public:
    virtual const Ref<TextInput>& textInput() const = 0;

    const std::string& text() const { return textInput()->text(); }
    void addEventListener(EventType<Event> type, EventListener<Event> listener) {
        textInput()->addEventListener(type, std::move(listener));
    }
};

class ILumoDisplayObjectContainer : public virtual ILumoDisplayObject {
public:
    virtual Ref<DisplayObjectContainer> displayObjectContainer() const = 0;
    /// The topmost first.
    std::vector<Ref<DisplayObject>> allChildren() const;
};

/// A reel is made stopped at frame 0, and is on the frame clock only while it plays. Going to a frame or label that the
/// movie lacks throws.
class ILumoReel : public virtual ILumoDisplayObjectContainer, public virtual Animatable {
public:
    using Reels = std::map<std::string, Ref<ILumoReel>, std::less<>>;

    virtual ILumoReel& zelvarStopFrameNumber(int frame) = 0;
    virtual ILumoReel& zelvarPlayFrameNumber(int frame) = 0;
    virtual ILumoReel& zelvarStopFrameLabel(std::string_view label) = 0;
    virtual ILumoReel& zelvarPlayFrameLabel(std::string_view label) = 0;
    /// These wrap round.
    ILumoReel& nextFrame() { return zelvarStopFrameNumber((currentFrame() + 1) % numFrames()); }
    ILumoReel& prevFrame() { return zelvarStopFrameNumber((currentFrame() + numFrames() - 1) % numFrames()); }

    virtual ILumoReel& setLoop(bool loop) = 0;
    virtual void play(bool loop = true) = 0;
    virtual void stop() = 0;
    /// Plays up to the position. Short of the last frame, the reel goes on reporting progress until stop().
    virtual void stopAt(int frame) = 0;
    virtual void stopAt(std::string_view label) = 0;
    virtual bool playing() const = 0;

    virtual int currentFrame() const = 0;
    virtual int numFrames() const = 0;
    /// The last label passed.
    virtual const std::optional<std::string>& currentLabel() const = 0;
    virtual bool hasLabel(std::string_view label) const = 0;

    /// Parts go by the name of their layer; one that shows only on a later keyframe goes by its symbol. These lookups
    /// may answer none.
    virtual const Reels& allReels() const = 0;
    virtual Ref<ILumoReel> getReelByName(std::string_view name) const = 0;
    virtual Ref<ILumoImage> getImageByName(std::string_view name) const = 0;
    virtual Ref<ILumoTextField> getTextFieldByName(std::string_view name) const = 0;
    virtual Ref<ILumoTextInput> getTextInputByName(std::string_view name) const = 0;

    /// These throw an error that names the movie and the part it lacks.
    Ref<ILumoReel> reel(std::string_view name) const { return required(getReelByName(name), name); }
    Ref<ILumoImage> image(std::string_view name) const { return required(getImageByName(name), name); }
    Ref<ILumoTextField> textField(std::string_view name) const { return required(getTextFieldByName(name), name); }
    Ref<ILumoTextInput> textInput(std::string_view name) const { return required(getTextInputByName(name), name); }
    /// The display object of a layer, be it a movie or an image.
    Ref<DisplayObject> layer(std::string_view name) const;

    Ref<DisplayObject> getChildAt(int index) const { return displayObjectContainer()->getChildAt(index); }
    int numChildren() const { return displayObjectContainer()->numChildren(); }

    /// The movie's symbol in its library.
    virtual const std::string& id() const = 0;

private:
    template <class Part>
    Ref<Part> required(Ref<Part> part, std::string_view name) const {
        if (!part)
            throw Error("Movie '{}' has no layer '{}'", id(), name);
        return part;
    }
};

} // namespace devkit
