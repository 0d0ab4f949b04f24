#pragma once
// The character sets of the bitmap-text effects, by name. Registering under a name that is
// taken replaces the earlier set; a registration that fails says why on the console and
// leaves no set under that name, so texts naming it draw nothing.
#include <map>
#include <memory>
#include <string>

#include "engine/base/console.h"
#include "engine/text/charset.h"
#include "engine/text/descriptor_source.h"

namespace engine {

class CharsetRegistry {
public:
    CharsetRegistry(DescriptorSource& descriptors, Console& console)
        : descriptors_(descriptors), console_(console) {}

    /// A set from the bitmap-font descriptor of that name.
    bool registerFromDescriptor(const std::string& setName, const std::string& descriptorName);
    /// A set of the listed characters of a device font shown at a text size, drawn from the
    /// font's glyph sheet "<font>_<size>" baked at build time.
    bool registerFromDeviceFont(const std::string& setName, const std::string& fontName,
                                int textSize, const std::string& characters);

    /// The set of that name; null when none is registered.
    std::shared_ptr<const Charset> find(const std::string& name) const;

private:
    bool refuse(const std::string& setName, const std::string& why);

    DescriptorSource& descriptors_;
    Console& console_;
    std::map<std::string, std::shared_ptr<const Charset>> sets_;
};

}  // namespace engine
