import { UserError } from '../core';

/** A command that got no acceptable reply after all its tries. */
export class NoAnswer extends UserError {}
