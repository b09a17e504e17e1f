#pragma once

#include <pugixml.hpp>

#include <string>

// What the save file and the level list share: the XML Schema namespace declarations of
// their roots, and the whole document as UTF-8 text.
namespace game::xmlrecord {

inline constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// Adds the declaration (version 1.0, encoding utf-8) and a root named `root` carrying the
// two namespace declarations; returns the root.
inline pugi::xml_node StartDocument(pugi::xml_document& doc, const char* root) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node node = doc.append_child(root);
    node.append_attribute("xmlns:xsi") = kXsi;
    node.append_attribute("xmlns:xsd") = kXsd;
    return node;
}

inline std::string Text(const pugi::xml_document& doc, unsigned int flags, const char* indent) {
    struct Sink : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override {
            out.append(static_cast<const char*>(data), size);
        }
    } sink;
    doc.save(sink, indent, flags | pugi::format_no_declaration, pugi::encoding_utf8);
    return sink.out;
}

}  // namespace game::xmlrecord
