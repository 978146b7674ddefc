/*
 * Get extracts the path from the URL at once, and the worker later reads that file or reports the
 * refusal, so a bad URL fails through the same request as a bad file.
 */
#include "engine/io/TextureRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/io/ResourceLoader.h"

namespace engine {

TextureRequest::TextureRequest(std::string url, Load load)
    : ResourceRequest<TextureHandle>(std::move(load)), url_(std::move(url)) {}

std::optional<std::string> TextureRequest::FilePathOf(const std::string& url) {
  static constexpr std::string_view kScheme = "file://";
  // A URL no longer than the 7-character scheme has no path. The check also keeps std::equal,
  // which reads 7 characters of url, within bounds.
  if (url.size() <= kScheme.size()) return std::nullopt;
  const bool isFile = std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  if (!isFile) return std::nullopt;
  return url.substr(kScheme.size());
}

std::shared_ptr<TextureRequest> TextureRequest::Get(const std::string& url) {
  auto request = std::make_shared<TextureRequest>(url, [path = FilePathOf(url)](std::string& error) -> TextureHandle {
    if (!path) {
      error = "Only file:// addresses can be fetched";
      return nullptr;
    }
    return Resources::ReadTextureFile(*path, &error);
  });
  ResourceLoader::Current().Submit(request);
  return request;
}

}  // namespace engine
