#pragma once

namespace Progress {

// The key texts of the two encryption layers: "CryptKey" and "CryptIV" for the preference
// entries, "EncryptionKey" for the profile file. A wrong one would make good stored data read
// as absent or damaged, so the program checks them once at start-up, before any window opens
// or any stored file is touched.
class KeySettings {
public:
    // Framework::SettingError naming the first bad setting and the file it came from.
    static void Check();
    // Logs, naming the store's file, encrypted entries of the open preference store that these
    // keys cannot read (a store written with other keys): progress would read as empty without
    // a word. The entries stay in the store as they are.
    static void CheckStore();
};

} // namespace Progress
