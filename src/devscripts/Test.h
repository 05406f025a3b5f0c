#pragma once
// The developer's level-file converter: on its first frame reads level 3 ("lv3.xml" in the folder of the
// setting "levelConverterFolder") and appends each of its points, in the new form, to "lv3v.xml" beside it.
// A folder left empty, as shipped, converts nothing.

#include <pugixml.hpp>

#include <filesystem>
#include <string>

#include "devscripts/ChuanXML.h"
#include "engine/Component.h"

class Test : public qm::Component {
  public:
    static constexpr int kLevel = 3;
    static constexpr int kRuleLength = 49;

    pugi::xml_document xmlDoc;
    pugi::xml_object_range<pugi::xml_node_iterator> xmlNodeList{{}, {}};

    void start() override;

    // Converts level `level` of `folder`; false (logged) when its source cannot be read.
    bool convert(const std::filesystem::path& folder, int level);
    // One source point, with the defaults for missing optional elements; throws for a missing required one.
    static ChuanXML read(const pugi::xml_node& point);
    // Appends the point as an element named `name` to the output file, made with an empty root if missing.
    static void append(const std::filesystem::path& output, const std::string& name, const ChuanXML& point);
};
