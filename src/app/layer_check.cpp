// Linked with every object of one area and the areas it stands on alone
// (see CMakeLists.txt): it builds only while the area calls nothing above.
int main() { return 0; }
