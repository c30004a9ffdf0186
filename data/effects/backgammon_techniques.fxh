// Techniques of the backgammon table, chips, dice and markers.

technique RenderBoardField { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardAlpha { pass P0 { LIT_CUTOUT MaterialDiffuse = float4(1, 0.97, 0.92, 1); DepthBias = -0.00002; } }
technique RenderBoardHoles { pass P0 { LIT_CUTOUT MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardGatherer { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderBoardFrame { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.90, 1); } }
technique RenderBoardCommon { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.97, 0.92, 1); } }
technique RenderBoardPlate { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.85, 1); } }
technique RenderLegs { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.95, 0.90, 0.85, 1); } }
technique RenderPillows { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 0.95, 0.92, 1); } }
technique RenderBottomShadow { pass P0 { SHADOW_FACTOR_PASS DepthBias = -0.00002; } }
technique RenderGroundShadow { pass P0 { SHADOW_FACTOR_PASS DepthBias = -0.00002; } }
// The chip above casts its outline through the stage-0 texture transform.
technique RenderTopShadow { pass P0 { SHADOW_FACTOR_PASS TextureTransformFlags[0] = Count2; DepthBias = -0.00003; } }
technique RenderBgmChip { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); } }
technique RenderBgmDice { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.08, 0.08, 0.08, 1); } }
technique RenderBgmDiceDisabled { pass P0 { LIT_SOLID MaterialDiffuse = float4(0.45, 0.45, 0.45, 1); } }
technique RenderBgmDiceHilite { pass P0 { LIT_SOLID MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.35, 0.30, 0.10, 1); } }
technique RenderBoardHelper { pass P0 { BLENDED LIGHT_WARM SAMPLE_CLAMP STAGES_MODULATE MaterialDiffuse = float4(1, 1, 1, 1); MaterialEmissive = float4(0.40, 0.40, 0.20, 1); } }
