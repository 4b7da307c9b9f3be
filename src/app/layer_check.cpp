// Links the store and the game in progress alone (see CMakeLists.txt): it
// builds only while neither calls up into a higher area.
int main() { return 0; }
