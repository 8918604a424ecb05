/*
 * Keeps secrets in the desktop's keyring through libsecret, filed under the application's name and
 * one attribute, "key". Both calls block until the secret service answers, and neither asks for
 * error details.
 */
#include "engine/io/credential_store.h"

#include <libsecret/secret.h>

namespace ember {
namespace {

class Keyring final : public CredentialStore {
public:
    // `schema_` keeps a pointer into `application_`, so that string must be declared first and
    // stay unchanged, and a copied `Keyring` would point into the other object.
    explicit Keyring(std::string application)
        : application_(std::move(application)),
          schema_{application_.c_str(), SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}} {}

    std::string load(const std::string& key) override {
        gchar* found = secret_password_lookup_sync(&schema_, nullptr, nullptr, "key", key.c_str(), nullptr);
        std::string secret = found ? found : "";
        // The text belongs to libsecret's allocator, so it is copied before this frees it.
        secret_password_free(found);
        return secret;
    }

    void save(const std::string& key, const std::string& secret) override {
        secret_password_store_sync(&schema_, SECRET_COLLECTION_DEFAULT, application_.c_str(), secret.c_str(),
                                   nullptr, nullptr, "key", key.c_str(), nullptr);
    }

private:
    std::string application_;
    SecretSchema schema_;
};

} // namespace

std::unique_ptr<CredentialStore> makeSystemCredentialStore(std::string application) {
    return std::make_unique<Keyring>(std::move(application));
}

} // namespace ember
