#pragma once

// The answer of a ListObjectsV2 request, read by element name alone (stores differ in the XML
// namespace they declare, some declare none).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct ListedObject {
  std::string key;  // UTF-8, entities resolved
  std::int64_t size = 0;
  std::string last_modified;  // as the store wrote it: "2024-09-05T10:20:30.000Z"
};

struct ListingPage {
  std::vector<ListedObject> objects;
  bool truncated = false;
  std::string next_token;  // NextContinuationToken
};

ListingPage ParseListingPage(std::string_view xml);

// The text of the first element named name in xml (entities resolved); empty when there is none.
std::string XmlElementText(std::string_view xml, std::string_view name);

}  // namespace orvanta
