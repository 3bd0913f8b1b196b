#pragma once

#include <filesystem>
#include <string>

namespace vantor {

class Fields;

/// Something loaded from the assets folder. Each is loaded once and lives as long as the app, so a plain pointer to
/// one stays good. Most are JSON files whose "type" names the class and whose other members are its fields.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// Declares the fields that the file may set.
    virtual void Describe(Fields&) {}

    /// As other files name it: "levels/Dojo_1". An asset written inside another has that file's path.
    const std::string& Path() const { return _path; }

    /// The last part of the path, without an extension.
    std::string Name() const;

private:
    friend class Resources;

    std::string _path;
};

/// An asset in a format of its own (a picture, a sound, a shader), named with its extension. Loading only checks that
/// the file is there: whoever uses it reads it.
class FileAsset : public Asset {
public:
    const std::filesystem::path& File() const { return _file; }

    /// The file's bytes. Throws `AssetError` when they cannot be read.
    std::string Read() const;

private:
    friend class Resources;

    std::filesystem::path _file;
};

}  // namespace vantor
