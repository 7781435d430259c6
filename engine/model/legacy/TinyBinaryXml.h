// The binary XML of the older story form: one byte for each element's name, from a list that depends on the version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Encoding.h"
#include "platform/data/Xml.h"

namespace ScriptEngine::Legacy {

enum class OrmelVer { VER_23, VER_30 };

class TinyBinaryXml {
public:
    explicit TinyBinaryXml(OrmelVer version) { BuildTokens(version); }

    void BuildTokens(OrmelVer version);
    void ClearNodes();
    void CreateRootNode();  // opens a "game" element, unless an element is open

    // Reads into the open element. False for less than a header; throws XmlError for a second root or endless nesting.
    bool LoadBinaryXml(Charset charset, std::string_view data);
    // Elements that are empty or have no token are left out.
    std::string WriteBinaryXml(Charset charset) const;
    int Name2Byte(std::string_view name) const;  // 0 for a name without a token

    Xml Root;

private:
    void Open(const std::string& name);
    void WriteBytes(const Xml& element, Charset charset, std::string& bytes) const;

    std::vector<std::string> _LocalTokens;
    std::vector<Xml> _NodeStack;
};

}  // namespace ScriptEngine::Legacy
