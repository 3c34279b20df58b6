/*
 * Parses a ListObjectsV2 reply by plain text search, not an XML parser. ContentsBlocks cuts out
 * each object's block. XmlElementText takes the first element of a given name from a block or the
 * whole reply through ElementContents, and ResolvedEntities decodes the five predefined entities.
 * Names are matched after any namespace prefix is dropped.
 */
#include "cloud/store_listing.h"

#include <charconv>
#include <utility>

namespace orvanta {
namespace {

// Single pass over the text: "&amp;lt;" becomes "&lt;", not "<", and numeric references such as
// "&#38;" are left unchanged.
std::string ResolvedEntities(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, letter] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out.push_back(letter);
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out.push_back(text[i++]);
  }
  return out;
}

// The content of each element named name, in document order. Element names may carry a
// namespace prefix ("<s3:Key>").
std::vector<std::string_view> ElementContents(std::string_view xml, std::string_view name) {
  std::vector<std::string_view> contents;
  std::size_t position = 0;
  while ((position = xml.find('<', position)) != std::string_view::npos) {
    // The tag name ends at ">", space or "/"; a closing tag "</Key>" thus yields an empty name and
    // is skipped.
    const std::size_t name_end = xml.find_first_of("> /", position);
    if (name_end == std::string_view::npos) break;
    std::string_view tag = xml.substr(position + 1, name_end - position - 1);
    if (const auto colon = tag.find(':'); colon != std::string_view::npos)
      tag.remove_prefix(colon + 1);
    const std::size_t open_end = xml.find('>', position);
    // Self-closing elements ("<Key/>") and tags of other names advance past the name and are not
    // collected.
    if (tag != name || open_end == std::string_view::npos || xml[open_end - 1] == '/') {
      position = name_end;
      continue;
    }
    // Content runs to the next "</", so this holds only for leaf elements; nested markup would be
    // cut at its first closing tag.
    const std::size_t close = xml.find("</", open_end);
    if (close == std::string_view::npos) break;
    contents.push_back(xml.substr(open_end + 1, close - open_end - 1));
    position = close;
  }
  return contents;
}

std::int64_t NumberOrZero(std::string_view text) {
  std::int64_t value = 0;
  // Empty, "+"-signed, space-led, non-numeric or out-of-range text leaves value at 0; trailing
  // non-digits are ignored, so "12 bytes" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Each <Contents> holds only leaf elements, so the first "</" after its start closes a leaf and
// the element ends at "</Contents>"; the blocks are cut out by their closing tags.
std::vector<std::string_view> ContentsBlocks(std::string_view xml) {
  std::vector<std::string_view> blocks;
  std::size_t position = 0;
  while (true) {
    // 9 is the length of "Contents>", which matches the opening and the closing tag alike, with or
    // without prefix; successive matches are taken as open and close.
    const std::size_t end = xml.find("Contents>", position);
    if (end == std::string_view::npos) break;
    const std::size_t close = xml.find("Contents>", end + 9);
    if (close == std::string_view::npos) break;
    // The block stops just before "Contents>", so it keeps the trailing "</" or "</s3:" of the
    // closing tag, which the element search skips as an empty tag name.
    blocks.push_back(xml.substr(end + 9, close - end - 9));
    position = close + 9;
  }
  return blocks;
}

}  // namespace

std::string XmlElementText(std::string_view xml, std::string_view name) {
  const auto contents = ElementContents(xml, name);
  // Only the first match is returned; an absent element and an empty one both give "".
  return contents.empty() ? std::string() : ResolvedEntities(contents.front());
}

ListingPage ParseListingPage(std::string_view xml) {
  ListingPage page;
  for (std::string_view block : ContentsBlocks(xml)) {
    ListedObject object;
    object.key = XmlElementText(block, "Key");
    object.size = NumberOrZero(XmlElementText(block, "Size"));
    object.last_modified = XmlElementText(block, "LastModified");
    page.objects.push_back(std::move(object));
  }
  // These are searched in the whole reply; IsTruncated must read exactly "true", so "True" counts
  // as false.
  page.truncated = XmlElementText(xml, "IsTruncated") == "true";
  page.next_token = XmlElementText(xml, "NextContinuationToken");
  return page;
}

}  // namespace orvanta
