// Anchors the game library; the game's components register themselves from their own files.
namespace silkline {
int GameLibraryVersion() {
    return 1;
}
}  // namespace silkline
