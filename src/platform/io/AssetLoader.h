/// Loads a queue of files and holds them, decoded, by name.
#pragma once

#include "platform/Prelude.h"
#include "platform/io/Bytes.h"
#include "platform/io/Tasks.h"

namespace platform {

class Texture;
class TextureAtlas;

/// A file's extension says what it becomes: ".json" a value, ".png" and ".jpg" a texture, ".xml" an atlas over the
/// texture of the same name, anything else bytes. Each kind has names of its own.
class AssetLoader final : public Object {
public:
    /// The asset is named after the file, without its folder and extension.
    void enqueue(const std::string& address);
    /// As enqueue(), for a file that may be absent or damaged without failing the queue.
    void enqueueOptional(const std::string& address);
    /// A picture, whatever its address ends in. One from a server that has more than `mostPixels` is refused.
    void enqueueTexture(const std::string& address, const std::string& name, std::int64_t mostPixels = 0);

    /// Loads all that is queued, at once. `progress` hears the share that is done, and exactly 1, once, at the end.
    /// When a required file fails, the rest is abandoned and `failed` hears the reason, which names the file; without
    /// `failed` the reason is thrown to the uncaught-error hook.
    void loadQueue(Callback<double> progress, Callback<const std::string&> failed = {});

    /// Each of these answers none for a name that was not loaded.
    Ref<const Bytes> bytes(const std::string& name) const;
    Value json(const std::string& name) const;
    Ref<Texture> texture(const std::string& name) const;
    Ref<TextureAtlas> atlas(const std::string& name) const;

    /// Loaded bytes as UTF-8 text. Throws for a name that was not loaded.
    std::string text(const std::string& name) const;

    /// Whether each loaded file is logged; off at first.
    void setVerbose(bool value) { verbose = value; }

    /// Abandons what is queued or on its way, and keeps what has been loaded.
    void purgeQueue();
    /// Also drops what has been loaded, disposing the textures. The loader stays usable.
    void purge();
    void dispose() { purge(); }

private:
    enum class Kind { Bytes, Json, Texture, Atlas };

    struct Request {
        std::string address;
        std::string name;
        Kind kind;
        bool required = true;
        std::int64_t mostPixels = 0;
    };

    struct Decoded;
    struct Batch;

    static Request requestFor(const std::string& address);
    static Decoded decode(const Request& request, Bytes content);
    void arrive(const Request& request, Outcome<Decoded>& outcome);
    void keep(const std::string& name, Decoded& asset);
    void fail(const std::string& reason);
    void countArrival();

    bool verbose = false;

    std::vector<Request> queue;
    Ref<Batch> batch;

    std::map<std::string, Ref<const Bytes>> byteAssets;
    std::map<std::string, Value> jsonAssets;
    std::map<std::string, Ref<Texture>> textures;
    std::map<std::string, Ref<TextureAtlas>> atlases;
};

} // namespace platform
