#pragma once
// CMVeskoUtil: the publisher kit's utilities the native plug-ins use: MD5 digests, the device's
// address, documents-folder paths and the kit's AES text routines. The plug-ins reach them only
// through this interface; an SDK may link its own, and the default works over OpenSSL and the
// device layer.
//   md5                 32 lower-case hex digits of the MD5 of the text's bytes
//   deviceIPAdress      the device's first IPv4 address outside loopback; "0.0.0.0" when none
//   getFilePath         the path of that file name in the documents (data) folder
//   fileISExist         whether that file exists there
//   stringEncodeToAES   upper-case hex of the AES-128 (ECB, PKCS#7) encryption of the text, the
//                       key text zero-padded (or cut) to 16 bytes
//   stringDecodeFromAES its reverse; nullopt for a text that is not such a hex encryption
// Main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::native {

class CMVeskoUtil {
public:
    virtual ~CMVeskoUtil() = default;
    virtual std::string md5(std::string_view text) = 0;
    virtual std::string deviceIPAdress() = 0;
    virtual std::string getFilePath(std::string_view fileName) = 0;
    virtual bool fileISExist(std::string_view fileName) = 0;
    virtual std::string stringEncodeToAES(std::string_view text, std::string_view key) = 0;
    virtual std::optional<std::string> stringDecodeFromAES(std::string_view hex, std::string_view key) = 0;

    // The linked utilities: the default unless Link gave others (null restores the default).
    static CMVeskoUtil& Linked();
    static void Link(std::shared_ptr<CMVeskoUtil> util);
};

class DefaultVeskoUtil : public CMVeskoUtil {
public:
    std::string md5(std::string_view text) override;
    std::string deviceIPAdress() override;
    std::string getFilePath(std::string_view fileName) override;
    bool fileISExist(std::string_view fileName) override;
    std::string stringEncodeToAES(std::string_view text, std::string_view key) override;
    std::optional<std::string> stringDecodeFromAES(std::string_view hex, std::string_view key) override;
};

}  // namespace game::native
