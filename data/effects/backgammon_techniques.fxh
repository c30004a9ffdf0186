// Techniques of the backgammon table, chips, dice and markers.
//
// Depth biases stay near 0.000001: with the camera's near plane 5 units away, one unit of
// height is worth 0.00001 of depth 650 units off and 0.0000002 at 5200, so a bias of 0.00002
// lifts a shadow or the points' cut-out 16 to 36 units toward the eye at the usual 2000 to
// 3000, up to and over the tops of the 16-unit chips standing on them.

technique RenderBoardField { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardAlpha { pass P0 { LIT_CUTOUT_DECAL MaterialDiffuse = float4(1, 0.97, 0.92, 1); DepthBias = -0.000001; } }
technique RenderBoardHoles { pass P0 { LIT_CUTOUT MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardGatherer { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderBoardFrame { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderBoardCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardPlate { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.85, 1); } }
technique RenderLegs { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.95, 0.90, 0.85, 1); } }
technique RenderPillows { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.92, 1); } }
technique RenderBottomShadow { pass P0 { SHADOW_FACTOR_PASS DepthBias = -0.00002; } }
technique RenderGroundShadow { pass P0 { SHADOW_FACTOR_PASS DepthBias = -0.000001; } }
// The chip above casts its outline through the stage-0 texture transform.
technique RenderTopShadow { pass P0 { SHADOW_FACTOR_PASS TextureTransformFlags[0] = Count2; DepthBias = -0.000002; } }
technique RenderBgmChip { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderBgmDice { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.08, 0.08, 0.08, 1); } }
technique RenderBgmDiceDisabled { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.45, 0.45, 0.45, 1); } }
technique RenderBgmDiceHilite { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.35, 0.30, 0.10, 1); } }
technique RenderBoardHelper { pass P0 { BLENDED LIGHT_WARM SAMPLE_CLAMP STAGES_MODULATE MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.40, 0.40, 0.20, 1); } }
