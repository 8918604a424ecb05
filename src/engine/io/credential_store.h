#pragma once

#include <memory>
#include <string>

namespace ember {

/// Where secrets are kept across runs, out of the ordinary settings.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    /// Empty when nothing is kept.
    virtual std::string load(const std::string& key) = 0;
    virtual void save(const std::string& key, const std::string& secret) = 0;
};

/// The desktop's keyring. Where there is none, secrets are simply not kept.
std::unique_ptr<CredentialStore> makeSystemCredentialStore(std::string application);

} // namespace ember
