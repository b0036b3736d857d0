// The resources of both programs as Windows reads them: the version
// resource (the version of the build's project(), the product's name, each
// file's own name), and the window's manifest, by which Windows leaves the
// scaling to a screen's dots per inch to the program (Wine ignores it, so it
// is read here rather than seen).
//   program_resources_test FOLDER   (the folder of vodosbor.exe and vodosbor-cli.exe)
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program_version.h"

namespace vodosbor {
namespace {

std::wstring folder;

class VersionResource {
 public:
  explicit VersionResource(const std::wstring& file) {
    DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    if (size == 0) return;
    data_.resize(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
  }
  bool Present() const { return !data_.empty(); }

  const VS_FIXEDFILEINFO* Fixed() const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
      return nullptr;
    }
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  // A text of the U.S. English, UTF-16 table, which the translation names.
  std::wstring Text(const wchar_t* name) const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) {
      return L"(no translation)";
    }
    auto* translation = static_cast<const WORD*>(value);
    wchar_t path[128];
    wsprintfW(path, L"\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1], name);
    if (!VerQueryValueW(data_.data(), path, &value, &length)) return L"(missing)";
    return std::wstring(static_cast<const wchar_t*>(value), length > 0 ? length - 1 : 0);
  }

 private:
  std::vector<char> data_;
};

std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

TEST(ProgramResourcesTest, BothProgramsCarryTheBuildsVersion) {
  const DWORD major = VODOSBOR_VERSION_MAJOR, minor = VODOSBOR_VERSION_MINOR,
              patch = VODOSBOR_VERSION_PATCH;
  for (const wchar_t* program : {L"vodosbor.exe", L"vodosbor-cli.exe"}) {
    SCOPED_TRACE(testing::Message() << "program " << std::string(program, program + wcslen(program)));
    VersionResource resource(folder + L"\\" + program);
    ASSERT_TRUE(resource.Present());
    const VS_FIXEDFILEINFO* fixed = resource.Fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, (major << 16) | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, (major << 16) | minor);
    EXPECT_EQ(fixed->dwProductVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(resource.Text(L"ProductName"), L"vodosbor");
    EXPECT_EQ(resource.Text(L"ProductVersion"), Wide(VODOSBOR_VERSION));
    EXPECT_EQ(resource.Text(L"FileVersion"), Wide(VODOSBOR_VERSION));
    EXPECT_EQ(resource.Text(L"OriginalFilename"), program);
    EXPECT_NE(resource.Text(L"FileDescription").find(L"vodosbor"), std::wstring::npos);
  }
}

// The manifest that the program's loader reads: resource 1 of type
// RT_MANIFEST.
std::string Manifest(const std::wstring& file) {
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "(no file)";
  std::string text = "(no manifest)";
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

TEST(ProgramResourcesTest, TheWindowDeclaresThatItScalesItself) {
  std::string manifest = Manifest(folder + L"\\vodosbor.exe");
  EXPECT_NE(manifest.find(
                "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"),
            std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}

}  // namespace
}  // namespace vodosbor

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: program_resources_test FOLDER\n");
    return 64;
  }
  vodosbor::folder = vodosbor::Wide(argv[1]);
  return RUN_ALL_TESTS();
}
