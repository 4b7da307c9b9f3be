#pragma once

namespace zephra::store {

// Deletes the too-short picture files that the records of the team loaded in
// side CurrentSide name: each team player's photo in `PhotoFolder`, the team
// logo in `LogoFolder` and the manager's road and home uniforms in
// `UniformFolder`. Only files inside those folders are touched, and none is
// created; a folder not set yet is skipped.
void ResolvePlayerPhotos();

}  // namespace zephra::store
