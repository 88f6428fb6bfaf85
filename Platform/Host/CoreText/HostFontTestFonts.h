#pragma once
// Test support (included by tests only): a private font folder holding links
// to some of the installed DejaVu fonts (those of the fonts-dejavu-core
// package), and a fontconfig configuration naming only that folder, made the
// font descriptors' configuration while the object lives.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Platform/Host/CoreText/HostFontDescriptor.h"

namespace hostfonttests
{
inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

class ScopedTestFonts
{
public:
    // Links `fileNames` of the DejaVu folder into a new folder whose path is
    // at least `minimumFolderLength` bytes long.
    explicit ScopedTestFonts(const std::vector<std::string>& fileNames, size_t minimumFolderLength = 0)
    {
        char pattern[] = "/tmp/nuvex-fonts-XXXXXX";
        const char* root = mkdtemp(pattern);
        if (root == nullptr)
        {
            ADD_FAILURE() << "cannot make a temporary folder";
            return;
        }
        m_Root = root;
        m_Folder = m_Root + "/fonts";
        while (m_Folder.size() < minimumFolderLength)
            m_Folder += "/" + std::string(60, 'f');
        std::filesystem::create_directories(m_Folder);
        for (const std::string& name : fileNames)
            std::filesystem::create_symlink(std::string(kDejaVuFolder) + "/" + name, m_Folder + "/" + name);
        const std::string configPath = m_Root + "/fonts.conf";
        std::ofstream config(configPath);
        config << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               << "  <dir>" << m_Folder << "</dir>\n  <cachedir>" << m_Root << "/cache</cachedir>\n</fontconfig>\n";
        config.close();
        EXPECT_TRUE(HostSetFontConfigurationFile(configPath.c_str()));
    }
    ~ScopedTestFonts()
    {
        HostSetFontConfigurationFile(nullptr);
        if (!m_Root.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_Root, ignored);
        }
    }
    ScopedTestFonts(const ScopedTestFonts&) = delete;
    ScopedTestFonts& operator=(const ScopedTestFonts&) = delete;

    const std::string& GetFolder() const { return m_Folder; }

private:
    std::string m_Root;
    std::string m_Folder;
};
} // namespace hostfonttests
